/*
 * Checks an encrypted vault's structure from the outside in: first the set of members, then the
 * fixed header values and the owner, then each base64 field against its row in a table. The first
 * check that fails decides the message.
 */
#include "standalone/envelope.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/base64.h"

namespace quill {
namespace {

constexpr auto kMemberNames = std::to_array<std::string_view>(
    {"version", "owner", "kdf", "memory", "iterations", "parallelism", "salt", "iv", "ciphertext"});

// Counted in base64 characters. The largest ciphertext, 6,000,000 bytes, takes 8,000,000 of them,
// so the limit leaves room for every permitted size.
constexpr std::size_t kMaxFieldLength = 8'100'000;

struct EncodedField {
  std::string_view name;
  std::size_t min_bytes;
  std::size_t max_bytes;
};

// The bounds count decoded bytes and are inclusive, so equal bounds fix the length.
constexpr auto kEncodedFields = std::to_array<EncodedField>({
    {"salt", 16, 16},
    {"iv", 12, 12},
    {"ciphertext", 16, 6'000'000},
});

bool has_exactly_the_members(const Json& envelope) {
  const auto is_present = [&](auto name) { return find_member(envelope, name) != nullptr; };
  // With all nine names present, a size of nine leaves no room for an unknown member.
  return std::ranges::all_of(kMemberNames, is_present) &&
         envelope.get_object().size() == kMemberNames.size();
}

bool has_supported_header(const Json& envelope, std::string_view owner) {
  // A number written with a fraction or an exponent equals no integer.
  const auto is = [&](std::string_view name, std::int64_t value) {
    return envelope.at(name) == Json(value);
  };
  return is("version", 1) && find_string(envelope, "owner") == owner &&
         find_string(envelope, "kdf") == "argon2id" && is("memory", 65536) && is("iterations", 3) &&
         is("parallelism", 1);
}

Result<void> validate_field(const Json& envelope, const EncodedField& field) {
  const auto text = find_string(envelope, field.name);
  if (!text) return failure("Invalid encrypted field");
  // Checked before the base64 is examined, so that an oversized text costs no more work.
  if (text->size() > kMaxFieldLength) return failure("Locker is too large");

  const auto size = strict_base64_size(*text);
  if (!size) return failure("Invalid encrypted field encoding");
  if (*size < field.min_bytes || *size > field.max_bytes) {
    return failure("Invalid encrypted field length");
  }
  return {};
}

}  // namespace

Result<void> validate_envelope(const Json& envelope, std::string_view expected_owner) {
  // The order matters: the header check uses `at`, which needs the members to be there.
  if (!has_exactly_the_members(envelope) || !has_supported_header(envelope, expected_owner)) {
    return failure("Invalid encrypted locker or account mismatch");
  }
  for (const auto& field : kEncodedFields) {
    if (auto valid = validate_field(envelope, field); !valid) return valid;
  }
  return {};
}

}  // namespace quill
