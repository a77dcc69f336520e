#pragma once

#include <string_view>

#include "base/json.h"
#include "base/result.h"

namespace quill {

/// The strict structural check of an encrypted vault: exactly the nine members, the one supported
/// set of parameters, the expected owner, and base64 fields of the right sizes. Nothing is
/// decrypted.
Result<void> validate_envelope(const Json& envelope, std::string_view expected_owner);

}  // namespace quill
