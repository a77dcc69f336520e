#pragma once

#include <memory>
#include <vector>

#include "platform/dialogs.h"

namespace quill {

/// The common item dialogs, each on a thread of its own.
class ItemDialogs final : public FileDialogs {
 public:
  void show(const DialogOptions& options, DialogCallback done) override;
  void cancel_all() override;

 private:
  class Request;

  /// A request lives as long as its dialog's thread.
  std::vector<std::weak_ptr<Request>> requests_;
};

}  // namespace quill
