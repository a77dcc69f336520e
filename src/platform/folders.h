#pragma once

#include <optional>

#include "platform/path.h"

namespace quill {

/// Where the user's programs keep their settings.
std::optional<Path> roaming_data_folder();

/// Where the user's programs keep data that belongs to this machine.
std::optional<Path> local_data_folder();

}  // namespace quill
