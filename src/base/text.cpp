/*
 * Provides ASCII helpers that ignore the locale, and a UTF-8 decoder and encoder. Decoding reads
 * one sequence at a time and turns a byte it cannot use into U+FFFD. `to_valid_utf8` decodes and
 * encodes again, and `is_valid_utf8` compares that result with its input. Both directions share
 * one table of the smallest code point for each length.
 */
#include "base/text.h"

#include <array>
#include <bit>
#include <cstddef>
#include <optional>

namespace quill {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// By sequence length: the first code point that needs that many bytes.
constexpr std::array<char32_t, 5> kFirstOfLength = {0, 0, 0x80, 0x800, 0x10000};

struct Sequence {
  char32_t code_point;
  std::size_t length;
};

// The text must not be empty. The leading one bits of the first byte give the length; exactly one
// marks a continuation byte, which cannot start a sequence.
std::optional<Sequence> first_sequence_of(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return Sequence{lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

  // Keeps the payload of the first byte: for a length of 3 the mask is 0x0F.
  char32_t code_point = lead & (0x7FU >> length);
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if (std::countl_one(byte) != 1) return std::nullopt;
    code_point = (code_point << 6) | (byte & 0x3FU);
  }
  // Refuses longer encodings than needed, such as C0 80 for zero. Surrogates pass here, and
  // `to_valid_utf8` replaces them.
  if (code_point < kFirstOfLength.at(length) || code_point > kLastCodePoint) return std::nullopt;
  return Sequence{code_point, length};
}

}  // namespace

int hex_digit_value(char c) {
  if (is_ascii_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string to_hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

std::string to_ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    // The pieces point into the caller's text and live no longer than it.
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string code_points;
  while (!text.empty()) {
    // After a failure only one byte is skipped, so E2 41 still yields the "A".
    const auto sequence = first_sequence_of(text).value_or(Sequence{kReplacementCharacter, 1});
    code_points += sequence.code_point;
    text.remove_prefix(sequence.length);
  }
  return code_points;
}

void append_utf8(std::string& text, char32_t code_point) {
  std::size_t length = 4;
  while (code_point < kFirstOfLength.at(length)) --length;

  // For U+20AC the length is 3 and the mark's low byte is E0; the cast drops the bits above. The
  // bytes come out as E2 82 AC.
  const char32_t length_mark = length == 1 ? 0 : 0xFF00U >> length;
  text += static_cast<char>(length_mark | (code_point >> (6 * (length - 1))));
  for (std::size_t left = length - 1; left > 0; --left) {
    text += static_cast<char>(0x80 | ((code_point >> (6 * (left - 1))) & 0x3F));
  }
}

std::string to_valid_utf8(std::string_view text) {
  std::string valid;
  for (const char32_t code_point : decode_utf8(text)) {
    append_utf8(valid, is_surrogate(code_point) ? kReplacementCharacter : code_point);
  }
  return valid;
}

bool is_valid_utf8(std::string_view text) { return to_valid_utf8(text) == text; }

}  // namespace quill
