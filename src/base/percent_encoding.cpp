/*
 * Escapes and unescapes text byte by byte, so a non-ASCII character takes one escape for each of
 * its UTF-8 bytes.
 */
#include "base/percent_encoding.h"

#include "base/text.h"

namespace quill {
namespace {

bool starts_with_escape(std::string_view text) {
  return text.size() >= 3 && text[0] == '%' && hex_digit_value(text[1]) >= 0 &&
         hex_digit_value(text[2]) >= 0;
}

}  // namespace

std::string percent_encode(std::string_view text, std::string_view set) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // None of the sets in the header holds the percent sign, so under them an escape already in
    // the text stays as it is.
    if (byte < ' ' || byte > '~' || set.contains(c)) {
      encoded += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
    } else {
      encoded += c;
    }
  }
  return encoded;
}

std::string percent_decode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    // One pass only: "%2541" becomes "%41", not "A".
    if (starts_with_escape(text)) {
      decoded += static_cast<char>((hex_digit_value(text[1]) * 16) + hex_digit_value(text[2]));
      text.remove_prefix(3);
    } else {
      decoded += text.front();
      text.remove_prefix(1);
    }
  }
  return decoded;
}

}  // namespace quill
