#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string_view>

#include "base/interface.h"
#include "platform/platform.h"
#include "shell/context.h"
#include "shell/main_thread.h"
#include "shell/shared_state.h"
#include "shell/task_runtime.h"
#include "shell/webview_window.h"

namespace quill {

/// The running application, as commands and the setup step see it. Unless a function says
/// otherwise, any thread may call it.
class App : Pinned {
 public:
  App(Platform platform, AppContext context, SharedState state, std::unique_ptr<Desktop> desktop);

  [[nodiscard]] const Platform& platform() const { return platform_; }
  [[nodiscard]] const AppContext& context() const { return context_; }
  [[nodiscard]] const std::string& origin() const { return origin_; }
  MainThread& main_thread() { return main_thread_; }

  template <class T>
  [[nodiscard]] T& state() const {
    return state_.get<T>();
  }

  /// Main thread only, and before any page is loaded: from then on the list of windows is fixed.
  Result<void> create_window(const WindowConfig& config, std::unique_ptr<WindowDelegate> delegate);

  /// Null when no window has that label.
  WebviewWindow* webview_window(std::string_view label);

  void spawn(Task<void> task) { tasks_.spawn(std::move(task)); }

  /// Shows a native dialog. None when it is cancelled, or the application ends first.
  Task<std::optional<Path>> choose_file(DialogOptions options);

  /// Queues the request to end the event loop. The first request decides the exit code.
  void exit(int code);

  /// Runs the event loop, lets the tasks that are under way finish, and returns the exit code.
  int run();

 private:
  Platform platform_;
  AppContext context_;
  SharedState state_;
  std::unique_ptr<Desktop> desktop_;
  std::string origin_;
  MainThread main_thread_;
  std::list<std::unique_ptr<WindowDelegate>> delegates_;
  std::list<WebviewWindow> windows_;
  TaskRuntime tasks_;
  std::optional<int> exit_code_;
};

}  // namespace quill
