#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "base/url.h"
#include "platform/window.h"
#include "shell/main_thread.h"

namespace quill {

/// A window together with its one web view, both known by one label.
class WebviewWindow {
 public:
  WebviewWindow(std::string label, std::unique_ptr<Window> native, MainThread& main_thread)
      : label_(std::move(label)), native_(std::move(native)), main_thread_(main_thread) {}

  [[nodiscard]] const std::string& label() const { return label_; }

  /// The address of the document that is shown; none when it cannot be read or does not parse.
  /// On a worker thread this waits for the main thread.
  [[nodiscard]] std::optional<Url> url() const;

  /// Main thread only.
  bool set_title(const std::string& title) { return native_->set_title(title); }

  /// Runs the request at once, or fails when the web view is gone. Main thread only.
  Result<void> with_web_view(const std::function<void(WebView&)>& request);

 private:
  std::string label_;
  std::unique_ptr<Window> native_;
  MainThread& main_thread_;
};

}  // namespace quill
