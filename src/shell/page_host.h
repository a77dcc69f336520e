#pragma once

#include <functional>
#include <string>

#include "platform/window.h"
#include "shell/app.h"
#include "shell/call.h"

namespace quill {

/// Takes a call and tells whether it is handled. If so, the handler has answered it or has moved it
/// to a task that will; if not, it has left the call alone.
using CommandHandler = std::function<bool(App&, Call&)>;

/// Serves the page of one window: its assets, its bridge and its calls.
class PageHost final : public WindowDelegate {
 public:
  PageHost(App& app, std::string label, CommandHandler handler)
      : app_(app), label_(std::move(label)), handler_(std::move(handler)) {}

  std::string start_script(std::string_view transport) override;
  ResourceResponse serve(std::string_view address) override;
  bool may_navigate_to(std::string_view address) override;
  void on_message(MessageId id, std::string_view text) override;
  void on_closed() override;

 private:
  /// The address from its path on; empty when it lies outside the application's origin.
  [[nodiscard]] std::string_view path_in_origin(std::string_view address) const;

  void send_answer(MessageId id, const Answer& answer);

  App& app_;
  std::string label_;
  CommandHandler handler_;
};

}  // namespace quill
