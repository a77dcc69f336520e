#pragma once

#include <cstddef>
#include <string>

namespace quill {

/// Bytes from the system's cryptographically secure source. Throws rather than return weak ones.
std::string random_bytes(std::size_t count);

}  // namespace quill
