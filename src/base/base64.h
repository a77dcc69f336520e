#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quill {

/// How many bytes the text decodes to, if it is strict base64: the standard alphabet of RFC 4648,
/// full padding, no white space, and unused bits zero. Nothing is decoded or copied.
std::optional<std::size_t> strict_base64_size(std::string_view text);

}  // namespace quill
