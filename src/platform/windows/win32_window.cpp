/*
 * Implements a top-level window that is filled by one web view. `open` centres the hidden native
 * window, creates the view inside it and then shows both; after that, window messages keep the
 * view's size, position, visibility and focus in step with the window. The view pointer doubles as
 * the state: while it is null, before opening has finished and after closing, messages are left
 * unhandled. Sizes in the options are logical and are scaled by the window's DPI before use.
 */
#include "platform/windows/win32_window.h"

#include <algorithm>

#include "platform/windows/native_window.h"
#include "platform/windows/wide.h"

namespace quill {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

/// The physical size, frame included, at which the window's content has the logical size.
POINT outer_size(HWND window, Size content) {
  const UINT dpi = GetDpiForWindow(window);
  const auto scaled = [&](int length) {
    // At 144 DPI, where the default is 96, a logical length of 800 becomes 1200.
    return MulDiv(length, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
  };
  RECT frame{0, 0, scaled(content.width), scaled(content.height)};
  AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, dpi);
  // The adjusted rectangle grows outwards from the content at 0,0, so its left and top can be
  // negative and the size is a difference.
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void move_to(HWND window, const RECT& place) {
  SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void centre(HWND window, Size content) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;

  // On a screen that is too small, the title bar must stay within reach.
  const POINT size = outer_size(window, content);
  // On a work area from 0 to 1920, a width of 1200 starts at 360. A width of 2000 would start at
  // -40 and is held at 0.
  const LONG left = std::max(area.left, (area.left + area.right - size.x) / 2);
  const LONG top = std::max(area.top, (area.top + area.bottom - size.y) / 2);
  move_to(window, {left, top, left + size.x, top + size.y});
}

class Win32Window final : public Window {
 public:
  Win32Window(const WindowOptions& options, WindowDelegate& delegate)
      : options_(options),
        delegate_(delegate),
        window_(to_wide(options.title), kStyle, nullptr,
                std::bind_front(&Win32Window::on_message, this)) {}

  // Closing the view can send the window messages, which must find the view gone.
  ~Win32Window() override { view_.reset(); }

  /// The window stays hidden until its web view is ready.
  Result<void> open(const webview2::Runtime& runtime) {
    if (handle() == nullptr) return failure("cannot create the window");
    centre(handle(), options_.size);

    auto view = webview2::HostedView::create(runtime, handle(), options_.web_view, delegate_);
    if (!view) return failure(view.error());
    // Creating the view runs the message loop while `view_` is still null, so a resize in that
    // time goes unhandled. The explicit fit below makes up for it.
    view_ = std::move(*view);

    ShowWindow(handle(), options_.maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    fit_view();
    focus_view();
    return {};
  }

  bool set_title(const std::string& title) override {
    return SetWindowTextW(handle(), to_wide(title).c_str());
  }

  WebView* web_view() override { return view_.get(); }

 private:
  [[nodiscard]] HWND handle() const { return window_.handle(); }

  bool on_message(UINT message, LPARAM detail) {
    if (!view_) return false;
    switch (message) {
      case WM_SIZE:
        fit_view();
        return true;
      case WM_MOVE:
        view_->controller().NotifyParentWindowPositionChanged();
        return true;
      case WM_SETFOCUS:
        focus_view();
        return true;
      case WM_GETMINMAXINFO:
        // Windows asks in physical pixels with the frame included, so the minimum is worked out
        // again for the current DPI at each request.
        reinterpret_cast<MINMAXINFO*>(detail)->ptMinTrackSize =
            outer_size(handle(), options_.minimum_size);
        return true;
      case WM_DPICHANGED:
        // The message carries the rectangle that Windows suggests for the new DPI. Moving there
        // changes the size, and the resulting WM_SIZE refits the view.
        move_to(handle(), *reinterpret_cast<const RECT*>(detail));
        return true;
      case WM_CLOSE:
        close();
        return true;
      default:
        return false;
    }
  }

  void fit_view() {
    const bool is_minimised = IsIconic(handle());
    // A minimised window has no useful client area, so the view is hidden and keeps its last
    // bounds until the window is restored.
    view_->controller().put_IsVisible(!is_minimised);
    if (is_minimised) return;

    RECT content{};
    GetClientRect(handle(), &content);
    view_->controller().put_Bounds(content);
  }

  void focus_view() { view_->controller().MoveFocus(webview2::kProgrammaticFocus); }

  void close() {
    // The process may go on for a moment to finish a save, and should not look hung meanwhile.
    ShowWindow(handle(), SW_HIDE);
    // From here on `web_view()` returns null and messages go unhandled, so a second WM_CLOSE
    // cannot report the closing twice.
    view_.reset();
    delegate_.on_closed();
  }

  WindowOptions options_;
  WindowDelegate& delegate_;
  NativeWindow window_;
  std::unique_ptr<webview2::HostedView> view_;
};

}  // namespace

Result<std::unique_ptr<Window>> create_win32_window(const webview2::Runtime& runtime,
                                                    const WindowOptions& options,
                                                    WindowDelegate& delegate) {
  auto window = std::make_unique<Win32Window>(options, delegate);
  if (const auto opened = window->open(runtime); !opened) return failure(opened.error());
  return window;
}

}  // namespace quill
