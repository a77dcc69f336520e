#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "base/json.h"
#include "base/result.h"

namespace quill {

/// A command's JSON value, or its one message.
using Answer = Result<JsonText>;

/// Gives a call exactly one answer: one that is dropped unanswered reports a failure.
class Responder {
 public:
  explicit Responder(std::function<void(Answer)> send) : send_(std::move(send)) {}
  Responder(Responder&& other) noexcept : send_(std::exchange(other.send_, nullptr)) {}
  Responder& operator=(Responder&&) = delete;
  ~Responder() { answer(failure("Desktop operation failed. Please try again.")); }

  /// Any thread may answer. Only the first answer counts.
  void answer(Answer answer) {
    if (send_) std::exchange(send_, nullptr)(std::move(answer));
  }

 private:
  std::function<void(Answer)> send_;
};

/// A payload of bytes. No command reads one, so the bridge carries only the fact.
struct RawBytes {};

using Payload = std::variant<Json, RawBytes>;

/// One named command from the page.
struct Call {
  std::string command;
  Payload payload;
  std::string web_view_label;
  Responder responder;
};

}  // namespace quill
