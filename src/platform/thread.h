#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/result.h"

namespace quill {

struct ThreadOptions {
  std::string name;  ///< At most 15 bytes.
  std::size_t stack_bytes;
};

/// Runs `work`, which must not throw, on a new thread and waits for it to end. Fails with the
/// system's description when the thread cannot be created.
Result<void> run_on_thread(const ThreadOptions& options, std::function<void()> work);

}  // namespace quill
