#pragma once

#include <windows.h>

namespace quill {

/// Runs the thread's messages until something that they cause calls `stop`.
class MessageLoop {
 public:
  /// Returns at once if `stop` came first.
  void run() const {
    MSG message{};
    while (!stopped_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  void stop() {
    stopped_ = true;
    // COM delivers some calls inside GetMessageW, which would then go on waiting.
    PostMessageW(nullptr, WM_NULL, 0, 0);
  }

 private:
  bool stopped_ = false;
};

}  // namespace quill
