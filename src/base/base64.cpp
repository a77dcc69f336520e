#include "base/base64.h"

namespace quill {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Free of branches and tables, so that the compiler can test many characters at once.
constexpr unsigned char is_outside_alphabet(unsigned char c) {
  const auto no_letter =
      static_cast<unsigned char>(static_cast<unsigned char>((c | 0x20) - 'a') > 25);
  const auto no_digit_or_slash =
      static_cast<unsigned char>(static_cast<unsigned char>(c - '/') > 10);
  const auto no_plus = static_cast<unsigned char>(c != '+');
  return no_letter & no_digit_or_slash & no_plus;
}

bool is_within_alphabet(std::string_view text) {
  unsigned char outside = 0;
  for (const unsigned char c : text) outside |= is_outside_alphabet(c);
  return outside == 0;
}

std::size_t padding_of(std::string_view text) {
  if (text.ends_with("==")) return 2;
  return text.ends_with('=') ? 1 : 0;
}

}  // namespace

std::optional<std::size_t> strict_base64_size(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;

  const std::size_t padding = padding_of(text);
  const auto data = text.substr(0, text.size() - padding);
  if (!is_within_alphabet(data)) return std::nullopt;

  // Each padding character leaves two bits of the last data character unused.
  const std::size_t unused_bits = (std::size_t{1} << (2 * padding)) - 1;
  if (padding > 0 && (kAlphabet.find(data.back()) & unused_bits) != 0) return std::nullopt;

  return (text.size() / 4 * 3) - padding;
}

}  // namespace quill
