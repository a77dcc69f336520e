#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace quill {

/// The loop of `File::read_up_to` on every system. `read_some` fills the start of a span and
/// returns how much it read: zero at the end of the file, none on an error. `expected_size` is only
/// a hint, because the file may change meanwhile.
template <class ReadSome>
std::optional<std::string> read_until_end(std::size_t limit, std::size_t expected_size,
                                          ReadSome read_some) {
  // One spare byte lets the read that finds the end happen without growing the buffer.
  std::string bytes(std::min(limit, expected_size + 1), '\0');
  std::size_t filled = 0;
  while (filled < limit) {
    if (filled == bytes.size()) bytes.resize(std::min(limit, 2 * filled));
    const std::optional<std::size_t> count = read_some(std::span(bytes).subspan(filled));
    if (!count) return std::nullopt;
    if (*count == 0) break;
    filled += *count;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace quill
