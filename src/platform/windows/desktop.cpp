/*
 * Opens the program's Windows desktop: it starts COM on the calling thread, creates the WebView2
 * environment and returns a `Desktop` built around that thread's message loop. Other threads reach
 * the loop by posting to a message-only window, whose handler calls the function given to `run`.
 * So `open_desktop`, `run` and `quit` belong on one thread, and `wake` may come from another.
 */
#include "platform/desktop.h"

#include "platform/windows/item_dialogs.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/native_window.h"
#include "platform/windows/webview2_runtime.h"
#include "platform/windows/win32_window.h"

namespace quill {
namespace {

constexpr UINT kWakeMessage = WM_APP;

class Win32Desktop final : public Desktop {
 public:
  explicit Win32Desktop(webview2::Runtime runtime)
      : runtime_(std::move(runtime)),
        mailbox_(L"", 0, HWND_MESSAGE, [this](UINT message, LPARAM /*detail*/) {
          if (message == kWakeMessage) on_wake_();
          return message == kWakeMessage;
        }) {}

  [[nodiscard]] bool can_be_woken() const { return mailbox_.handle() != nullptr; }

  [[nodiscard]] std::string app_origin() const override { return runtime_.app_origin; }

  Result<std::unique_ptr<Window>> create_window(const WindowOptions& options,
                                                WindowDelegate& delegate) override {
    return create_win32_window(runtime_, options, delegate);
  }

  FileDialogs& dialogs() override { return dialogs_; }

  void run(std::function<void()> on_wake) override {
    // Stored before the loop starts, because the mailbox calls it without checking that it is set.
    on_wake_ = std::move(on_wake);
    loop_.run();
  }

  // Returns without waiting; the callback runs later, on the thread that made the mailbox.
  void wake() override { PostMessageW(mailbox_.handle(), kWakeMessage, 0, 0); }

  // `stop` sets a plain flag and posts to the calling thread, so this must run on the loop's own
  // thread.
  void quit() override { loop_.stop(); }

 private:
  webview2::Runtime runtime_;
  ItemDialogs dialogs_;
  MessageLoop loop_;
  // Declared before `mailbox_`, and so destroyed after the window whose messages call it.
  std::function<void()> on_wake_;

  /// A message to the thread itself would be lost while the user drags or resizes a window.
  NativeWindow mailbox_;
};

}  // namespace

Result<std::unique_ptr<Desktop>> open_desktop(const DesktopOptions& options) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
    return failure("cannot initialise COM, which WebView2 needs");
  }
  const auto environment = webview2::create_environment(options.profile_folder);
  if (!environment) return failure(environment.error());

  // WebView2 lets us answer http requests only, and counts any name under "localhost" as secure.
  const auto origin = "http://" + options.protocol + ".localhost";
  auto desktop = std::make_unique<Win32Desktop>(webview2::Runtime{*environment, origin});
  if (!desktop->can_be_woken()) return failure("cannot create a window");
  return desktop;
}

}  // namespace quill
