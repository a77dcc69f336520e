#pragma once

#include <expected>
#include <string>
#include <utility>

namespace quill {

/// A value, or the one message that tells the user why there is none.
template <class T>
using Result = std::expected<T, std::string>;

/// The failed form of any `Result`.
inline std::unexpected<std::string> failure(std::string message) {
  return std::unexpected(std::move(message));
}

}  // namespace quill
