/*
 * Reaches the web view anew through the native window on each use, so a closed view gives a
 * failure or no address.
 */
#include "shell/webview_window.h"

#include "platform/idna.h"

namespace quill {

std::optional<Url> WebviewWindow::url() const {
  const auto address = main_thread_.ask<std::string>([this] {
    WebView* view = native_->web_view();
    return view != nullptr ? view->address() : std::nullopt;
  });
  // Also empty when the event loop ended before the question was posted.
  if (!address) return std::nullopt;
  return parse_url(*address, domain_to_ascii);
}

Result<void> WebviewWindow::with_web_view(const std::function<void(WebView&)>& request) {
  WebView* view = native_->web_view();
  if (view == nullptr) return failure("the web view is closed");
  request(*view);
  return {};
}

}  // namespace quill
