/*
 * Starts from a valid envelope, changes one or more members and compares the validator's message.
 * The cases fix the limits of each field, the strictness of the Base64 decoding and the order in
 * which faults are found.
 */
#include "standalone/envelope.h"

#include <gtest/gtest.h>

#include "support/envelopes.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

constexpr auto kMismatch = "Invalid encrypted locker or account mismatch";
constexpr auto kEncoding = "Invalid encrypted field encoding";
constexpr auto kLength = "Invalid encrypted field length";

std::string verdict_with(const boost::json::object& changes) {
  Json envelope = make_envelope();
  // Assigning replaces a member that exists and adds one that does not, which is how the `extra`
  // case gets an unknown member.
  for (const auto& [name, value] : changes) envelope.as_object()[name] = value;
  return message_of(validate_envelope(envelope, kOwner));
}

TEST(Envelope, EachFaultGetsItsMessage) {
  // `1.0` and `1e0` equal 1 but parse as floating point, so they are refused. The salt ending in
  // `B==` and the ciphertext ending in `C=` set bits that the padding leaves unused. The oversized
  // `iv` consists of characters outside the alphabet, so its message shows that size is checked
  // before encoding. The ciphertext sizes sit on both sides of the limits: 15 and 16 bytes,
  // 6,000,000 and 6,000,001.
  const std::vector<std::tuple<std::string, Json, std::string>> cases = {
      {"extra", 1, kMismatch},
      {"version", 2, kMismatch},
      {"version", parse_json("1.0").value(), kMismatch},
      {"version", parse_json("1e0").value(), kMismatch},
      {"version", "1", kMismatch},
      {"owner", "LOCAL-0123456789abcdef0123456789abcdef", kMismatch},
      {"kdf", "argon2i", kMismatch},
      {"memory", 1024, kMismatch},
      {"iterations", 1, kMismatch},
      {"parallelism", 4, kMismatch},
      {"salt", 5, "Invalid encrypted field"},
      {"salt", "", kLength},
      {"salt", "AAAAAAAAAAAAAAAAAAAAAB==", kEncoding},
      {"salt", "AAAAAAAAAAAAAAAAAAAAAA", kEncoding},
      {"salt", "AAAAAAAAAA==AAAAAAAAAA==", kEncoding},
      {"salt", "====", kEncoding},
      {"iv", Json(std::string(8'100'001, '!')), "Locker is too large"},
      {"iv", Json(base64_of_zeros(13)), kLength},
      {"ciphertext", "AAAAAAAAAAAAAAAAAAAAAAC=", kEncoding},
      {"ciphertext", Json(base64_of_zeros(15)), kLength},
      {"ciphertext", Json(base64_of_zeros(16)), "ok"},
      {"ciphertext", Json(base64_of_zeros(6'000'000)), "ok"},
      {"ciphertext", Json(base64_of_zeros(6'000'001)), kLength},
  };
  for (const auto& [name, value, message] : cases) {
    EXPECT_EQ(verdict_with({{name, value}}), message)
        << name << ' ' << write_json(value).text.substr(0, 30);
  }
}

TEST(Envelope, AcceptsExactlyTheBase64Alphabet) {
  std::string accepted;
  for (int byte = 0; byte < 256; ++byte) {
    // 300 bytes encode to 400 characters without padding, so each index from 0 to 255 falls on an
    // ordinary character. Byte 61, the equals sign, is therefore refused in the middle of the
    // text.
    std::string text = base64_of_zeros(300);
    text[byte] = static_cast<char>(byte);
    if (verdict_with({{"ciphertext", text}}) == "ok") accepted += text[byte];
  }
  EXPECT_EQ(accepted, "+/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

TEST(Envelope, TheEarliestFaultIsReported) {
  // Both fields are faulty, and the answer is about the salt's length, not the type of `iv`.
  EXPECT_EQ(verdict_with({{"salt", ""}, {"iv", 5}}), kLength);

  // The number of members stays right while one name changes case. The faulty salt shows that
  // names are checked before field contents.
  Json renamed = make_envelope();
  renamed.as_object().erase("iv");
  renamed.as_object()["IV"] = base64_of_zeros(12);
  renamed.as_object()["salt"] = 5;
  EXPECT_EQ(message_of(validate_envelope(renamed, kOwner)), kMismatch);
  EXPECT_EQ(message_of(validate_envelope(Json(), kOwner)), kMismatch);
}

}  // namespace
}  // namespace quill
