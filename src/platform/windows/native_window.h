#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "base/interface.h"

namespace quill {

/// Owns a window handle, and hands its messages to a function.
class NativeWindow : Pinned {
 public:
  /// Tells whether it has dealt with the message; if not, Windows does.
  using OnMessage = std::function<bool(UINT message, LPARAM detail)>;

  /// The window starts hidden. `on_message` gets nothing while it is created or destroyed.
  NativeWindow(const std::wstring& title, DWORD style, HWND parent, OnMessage on_message);
  ~NativeWindow();

  /// Null when the window could not be created.
  [[nodiscard]] HWND handle() const { return handle_; }

 private:
  static LRESULT CALLBACK procedure(HWND handle, UINT message, WPARAM word, LPARAM detail);

  OnMessage on_message_;
  HWND handle_ = nullptr;
};

}  // namespace quill
