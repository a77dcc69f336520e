/*
 * Builds envelopes for tests and hides the revision in the IV, from which revision_of reads it
 * back.
 */
#include "support/envelopes.h"

namespace quill {

std::string base64_of_zeros(std::size_t bytes) {
  // For 16 bytes the padding is 2, which gives 22 letters and "==", 24 characters in all; 48 bytes
  // need no padding and give 64 letters.
  const std::size_t padding = (3 - (bytes % 3)) % 3;
  return std::string(((bytes + padding) / 3 * 4) - padding, 'A') + std::string(padding, '=');
}

Json make_envelope(int revision, std::string_view owner, std::size_t ciphertext_bytes) {
  // Zeros fill the IV up to 16 characters: revision 12 becomes fourteen zeros and "12". Digits are
  // also base64 characters, so the IV stays valid.
  const auto digits = std::to_string(revision);
  return {
      {"version", 1},
      {"owner", owner},
      {"kdf", "argon2id"},
      {"memory", 65536},
      {"iterations", 3},
      {"parallelism", 1},
      {"salt", base64_of_zeros(16)},
      {"iv", std::string(16 - digits.size(), '0') + digits},
      {"ciphertext", base64_of_zeros(ciphertext_bytes)},
  };
}

int revision_of(const Json& envelope) { return std::stoi(envelope.at("iv").as_string().c_str()); }

}  // namespace quill
