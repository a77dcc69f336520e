#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quill {

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

/// The value of a hexadecimal digit of either case, or -1 for any other character.
int hex_digit_value(char c);

/// Two lower-case hexadecimal digits for each byte.
std::string to_hex(std::string_view bytes);

/// Lower-cases A to Z and leaves every other byte alone, whatever the locale.
std::string to_ascii_lower(std::string_view text);

/// The pieces between separators, empty ones included; never fewer than one.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Decodes UTF-8, with U+FFFD for each byte that starts no sequence. An encoded surrogate is kept,
/// because that is how a Windows file name that is not well-formed UTF-16 is held as bytes.
std::u32string decode_utf8(std::string_view text);

/// The inverse of `decode_utf8` for one code point.
void append_utf8(std::string& text, char32_t code_point);

/// The text with U+FFFD in place of everything that is not well-formed UTF-8.
std::string to_valid_utf8(std::string_view text);

bool is_valid_utf8(std::string_view text);

}  // namespace quill
