#pragma once

#include <optional>
#include <string>

#include "shell/context.h"

namespace quill {

/// The asset's plain bytes. The build chooses the codec, for the page and for this function alike.
std::optional<std::string> decode_asset(const Asset& asset);

}  // namespace quill
