#pragma once

#include "shell/call.h"

namespace quill {

/// The shared state of the cloud commands. Since all of them refuse, it holds nothing.
struct Backend {};

/// The work of every cloud command, whatever its arguments: vaults are local files only.
constexpr auto refuse_cloud_command = [](const auto&... /*arguments*/) -> Answer {
  return failure("Google vaults are disabled. Create or open a local vault file.");
};

}  // namespace quill
