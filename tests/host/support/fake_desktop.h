#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "support/mailbox.h"

namespace quill {

/// A desktop without a screen, for what a real one will not do on demand: fail one step of
/// start-up, show a foreign address, or have a second window. The test plays page and user.
struct Stage {
  struct Page {
    WindowDelegate* delegate = nullptr;
    std::optional<std::string> address;
    Mailbox<std::string> replies;
  };

  struct Dialog {
    DialogOptions options;
    DialogCallback done;
  };

  /// Notes a step of start-up, and tells whether it succeeds.
  bool attempt(const std::string& step) {
    steps.push_back(step);
    return step != failing_step;
  }

  std::string failing_step;
  std::vector<std::string> steps;
  std::deque<Page> pages;
  Mailbox<std::function<void()>> events;  ///< What the event loop runs.
  Mailbox<Dialog> dialogs;
  Mailbox<std::string> loaded;
};

Result<std::unique_ptr<Desktop>> open_fake_desktop(Stage& stage);

}  // namespace quill
