/*
 * Ties the desktop, the windows and the background tasks together for the life of the application.
 * Work that touches the desktop from another thread is posted to the main thread, and a refused
 * post has its own fallback. `run` blocks in the event loop until it ends, then winds down dialogs
 * before tasks.
 */
#include "shell/app.h"

#include <algorithm>
#include <cstdlib>

namespace quill {

App::App(Platform platform, AppContext context, SharedState state, std::unique_ptr<Desktop> desktop)
    : platform_(std::move(platform)),
      context_(std::move(context)),
      state_(std::move(state)),
      desktop_(std::move(desktop)),
      origin_(desktop_->app_origin()),
      main_thread_(*desktop_) {}

Result<void> App::create_window(const WindowConfig& config,
                                std::unique_ptr<WindowDelegate> delegate) {
  // Stored first, because the window keeps a reference to it. A list never moves its elements, so
  // pointers handed out by `webview_window` also stay valid.
  delegates_.push_back(std::move(delegate));
  auto native = desktop_->create_window(config.options, *delegates_.back());
  if (!native) return failure(native.error());
  windows_.emplace_back(config.label, std::move(*native), main_thread_);
  return {};
}

WebviewWindow* App::webview_window(std::string_view label) {
  const auto window = std::ranges::find(windows_, label, &WebviewWindow::label);
  return window != windows_.end() ? &*window : nullptr;
}

Task<std::optional<Path>> App::choose_file(DialogOptions options) {
  return await_callback<std::optional<Path>>(
      [this, options = std::move(options)](const DialogCallback& done) {
        const auto show = [this, options, done] { desktop_->dialogs().show(options, done); };
        // If the post is refused, the waiting task is resumed with no path instead of hanging.
        if (!main_thread_.post(show)) done(std::nullopt);
      });
}

void App::exit(int code) {
  const auto quit = [this, code] {
    // Runs on the main thread alone, so the exit code needs no lock.
    if (exit_code_) return;
    exit_code_ = code;
    desktop_->quit();
  };
  // With no loop left to ask, the process ends at once, without running destructors.
  if (!main_thread_.post(quit)) std::_Exit(code);
}

int App::run() {
  main_thread_.run();
  // A task that waits for a dialog would otherwise keep the process alive without a window.
  desktop_->dialogs().cancel_all();
  tasks_.finish();
  return exit_code_.value_or(0);
}

}  // namespace quill
