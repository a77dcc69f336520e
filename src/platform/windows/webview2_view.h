#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "platform/window.h"
#include "platform/windows/webview2_api.h"

namespace quill::webview2 {

/// What all web views share.
struct Runtime {
  ComPtr<Environment> environment;
  std::string app_origin;
};

/// A web view inside a native window. Destroying it closes it, which also drops its handlers.
class HostedView final : public WebView {
 public:
  static Result<std::unique_ptr<HostedView>> create(const Runtime& runtime, HWND parent,
                                                    const WebViewOptions& options,
                                                    WindowDelegate& delegate);

  HostedView(Runtime runtime, ComPtr<Controller> controller, WindowDelegate& delegate)
      : runtime_(std::move(runtime)), controller_(std::move(controller)), delegate_(delegate) {}
  ~HostedView() override { controller_->Close(); }

  /// Places, shows and focuses the view.
  [[nodiscard]] Controller& controller() const { return *controller_.Get(); }

  std::unique_ptr<WebViewSettings> settings() override;
  void navigate(const std::string& address) override;
  std::optional<std::string> address() override;
  void reply(MessageId id, const std::string& text) override;

 private:
  bool connect();
  void on_message(MessageArgs& event);
  void on_navigation(NavigationArgs& event);
  void on_request(ResourceArgs& event);

  Runtime runtime_;
  ComPtr<Controller> controller_;
  ComPtr<View> view_;
  WindowDelegate& delegate_;
};

}  // namespace quill::webview2
