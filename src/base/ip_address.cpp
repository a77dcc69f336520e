/*
 * Turns the spellings of an IPv4 or IPv6 address into one canonical text, or returns nothing when
 * the text is invalid. IPv4 text is cut into labels, whose numbers are packed into one integer and
 * printed as four bytes. IPv6 text becomes eight 16-bit pieces, with the zeros behind "::" filled
 * in, and is printed with its longest run of zeros shortened. Both rest on the same digit parser,
 * which leaves it to its callers to refuse empty or oversized numbers.
 */
#include "base/ip_address.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <vector>

#include "base/text.h"

namespace quill {
namespace {

constexpr std::uint64_t kIpv4Range = std::uint64_t{1} << 32;
constexpr std::size_t kIpv6Pieces = 8;

using Pieces = std::vector<std::uint16_t>;

/// No digits count as zero. Values stop growing at `kIpv4Range`, which no address accepts.
std::optional<std::uint64_t> parse_digits(std::string_view digits, int radix) {
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = hex_digit_value(c);
    if (digit < 0 || digit >= radix) return std::nullopt;
    // The cap keeps the sum far below 64 bits however many digits follow: at most 2^32 * 16 + 15.
    value = std::min((value * radix) + digit, kIpv4Range);
  }
  return value;
}

std::optional<std::uint64_t> parse_ipv4_number(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // "0x" alone is zero, and so is "0", which is read as octal. "08" is refused, since 8 is no
  // octal digit.
  if (text.starts_with("0x")) return parse_digits(text.substr(2), 16);
  return parse_digits(text, text.starts_with('0') ? 8 : 10);
}

std::vector<std::string_view> labels_of(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  return split(host, '.');
}

/// The strict form that may end an IPv6 address: four decimal numbers without leading zeros.
std::optional<std::uint32_t> parse_embedded_ipv4(std::string_view text) {
  const auto numbers = split(text, '.');
  if (numbers.size() != 4) return std::nullopt;

  std::uint32_t address = 0;
  for (const auto number : numbers) {
    const auto value = parse_digits(number, 10);
    // Printing the value again shows up leading zeros and also an empty number, which parses as 0
    // but is not "0".
    if (!value || *value > 255 || std::to_string(*value) != number) return std::nullopt;
    address = (address << 8) | static_cast<std::uint32_t>(*value);
  }
  return address;
}

/// The pieces of a whole address, or of one side of its "::".
std::optional<Pieces> parse_pieces(std::string_view text, bool ends_address) {
  Pieces pieces;
  if (text.empty()) return pieces;

  const auto groups = split(text, ':');
  for (const auto& group : groups) {
    if (ends_address && &group == &groups.back() && group.contains('.')) {
      const auto ipv4 = parse_embedded_ipv4(group);
      if (!ipv4) return std::nullopt;
      pieces.push_back(static_cast<std::uint16_t>(*ipv4 >> 16));
      pieces.push_back(static_cast<std::uint16_t>(*ipv4));
    } else {
      const auto value = parse_digits(group, 16);
      // Four digits reach at most 0xFFFF, so the cast below loses nothing. An empty group comes
      // from a stray colon or a second "::".
      if (!value || group.empty() || group.size() > 4) return std::nullopt;
      pieces.push_back(static_cast<std::uint16_t>(*value));
    }
  }
  return pieces;
}

std::optional<Pieces> parse_ipv6(std::string_view text) {
  const auto gap = text.find("::");
  if (gap == std::string_view::npos) {
    auto pieces = parse_pieces(text, true);
    if (!pieces || pieces->size() != kIpv6Pieces) return std::nullopt;
    return pieces;
  }

  auto pieces = parse_pieces(text.substr(0, gap), false);
  const auto tail = parse_pieces(text.substr(gap + 2), true);
  // The gap must stand for at least one piece. For "1::2" the single left piece grows to seven
  // with zeros, and the tail makes it eight.
  if (!pieces || !tail || pieces->size() + tail->size() >= kIpv6Pieces) return std::nullopt;
  pieces->resize(kIpv6Pieces - tail->size());
  pieces->insert(pieces->end(), tail->begin(), tail->end());
  return pieces;
}

std::string join_pieces(std::span<const std::uint16_t> pieces) {
  std::string text;
  for (const auto piece : pieces) {
    if (!text.empty()) text += ':';
    std::array<char, 4> digits{};
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), piece, 16).ptr);
  }
  return text;
}

/// Writes the first of the longest runs of two or more zero pieces as "::".
std::string serialise_ipv6(std::span<const std::uint16_t> pieces) {
  std::size_t longest = 0;
  std::size_t longest_end = 0;
  std::size_t run = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    run = pieces[i] == 0 ? run + 1 : 0;
    // Only a longer run replaces an earlier one, so the first wins a tie. In 1:0:0:2:0:0:0:3 the
    // run of three ends at 7, which gives "1:0:0:2::3".
    if (run > longest) {
      longest = run;
      longest_end = i + 1;
    }
  }
  if (longest < 2) return join_pieces(pieces);
  return join_pieces(pieces.first(longest_end - longest)) +
         "::" + join_pieces(pieces.subspan(longest_end));
}

}  // namespace

bool ends_in_number(std::string_view host) {
  const auto last = labels_of(host).back();
  // The digits are tested apart from the parse, because "09" is no valid octal number and yet must
  // not pass for a domain name.
  return !last.empty() && (std::ranges::all_of(last, is_ascii_digit) || parse_ipv4_number(last));
}

std::optional<std::string> normalise_ipv4(std::string_view host) {
  const auto labels = labels_of(host);
  if (labels.size() > 4) return std::nullopt;

  // Every number is one byte, except the last, which fills all the bytes that are left.
  std::uint64_t address = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // "127.1" gives 8 bits to 127 and 24 to 1, hence 127.0.0.1. A fifth label would have no bits
    // left, which is why the count is checked above.
    const std::size_t bits = i + 1 < labels.size() ? 8 : 32 - (8 * i);
    const auto number = parse_ipv4_number(labels[i]);
    if (!number || *number >> bits != 0) return std::nullopt;
    address = (address << bits) | *number;
  }

  std::string text = std::to_string(address >> 24);
  for (const int shift : {16, 8, 0}) text += '.' + std::to_string((address >> shift) & 0xFF);
  return text;
}

std::optional<std::string> normalise_ipv6(std::string_view address) {
  const auto pieces = parse_ipv6(address);
  if (!pieces) return std::nullopt;
  return serialise_ipv6(*pieces);
}

}  // namespace quill
