#pragma once

#include <cstdint>
#include <string_view>

#include "platform/files.h"

namespace quill {

enum class WriteOutcome : std::uint8_t {
  kDone,
  /// The new file is in place, but the disk did not confirm that its name will survive a power cut.
  kUnconfirmed,
  // After each of these the target is as it was, and the temporary file is gone.
  kCreateFailed,
  kWriteFailed,
  kFlushFailed,
  kRenameFailed,
};

/// Puts the bytes in the folder under `name`, so that at every moment, a crash included, that name
/// holds the whole old file or the whole new one.
WriteOutcome write_atomically(FileSystem& disk, const Path& folder, std::string_view name,
                              std::string_view bytes, IfExists if_exists);

}  // namespace quill
