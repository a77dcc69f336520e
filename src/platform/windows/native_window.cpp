/*
 * Creates windows of one shared class and routes their messages to the owning `NativeWindow`. The
 * constructor stores the object's address in the window once it exists, and `procedure` reads it
 * back for each message. While no address is stored, or when the function declines a message,
 * Windows handles it.
 */
#include "platform/windows/native_window.h"

namespace quill {
namespace {

constexpr const wchar_t* kClassName = L"QuillbastionWindow";

/// As resources.rc.in numbers it.
constexpr int kIconResource = 1;

ATOM register_class(WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(kIconResource));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  window_class.lpszClassName = kClassName;
  return RegisterClassExW(&window_class);
}

}  // namespace

NativeWindow::NativeWindow(const std::wstring& title, DWORD style, HWND parent,
                           OnMessage on_message)
    : on_message_(std::move(on_message)) {
  // A class name can be registered just once, so the first window does it and later ones reuse the
  // result.
  static const ATOM registered = register_class(procedure);
  if (registered == 0) return;

  handle_ = CreateWindowExW(0, kClassName, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

NativeWindow::~NativeWindow() {
  // Cleared first, so that the messages DestroyWindow sends do not reach an object being
  // destroyed.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

LRESULT NativeWindow::procedure(HWND handle, UINT message, WPARAM word, LPARAM detail) {
  auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  if (self != nullptr && self->on_message_(message, detail)) return 0;
  return DefWindowProcW(handle, message, word, detail);
}

}  // namespace quill
