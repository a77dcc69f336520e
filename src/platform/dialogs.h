#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/interface.h"
#include "platform/path.h"

namespace quill {

struct DialogOptions {
  enum class Kind : std::uint8_t { kOpen, kSave };

  Kind kind;
  std::string title;
  std::string file_type_name;
  std::string extension;      ///< Without its dot: both the filter and the default extension.
  std::string proposed_name;  ///< Empty for none.
};

/// Receives the chosen path, or none when the dialog was cancelled or could not be shown.
using DialogCallback = std::function<void(std::optional<Path>)>;

/// The native file dialogs, used from the main thread. They have no owner window, and block none.
class FileDialogs : public Interface {
 public:
  /// Returns at once. `done` is called exactly once, on any thread.
  virtual void show(const DialogOptions& options, DialogCallback done) = 0;

  /// Answers every dialog that is still open as cancelled, because the process is about to end.
  virtual void cancel_all() = 0;
};

}  // namespace quill
