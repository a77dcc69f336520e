#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/json.h"

namespace quill {

constexpr std::string_view kOwner = "local-0123456789abcdef0123456789abcdef";
constexpr std::string_view kOtherOwner = "local-ffffffffffffffffffffffffffffffff";

/// Strict base64 of that many zero bytes.
std::string base64_of_zeros(std::size_t bytes);

/// A valid envelope, with its members in the page's order. Its IV spells the revision.
Json make_envelope(int revision = 0, std::string_view owner = kOwner,
                   std::size_t ciphertext_bytes = 48);

int revision_of(const Json& envelope);

}  // namespace quill
