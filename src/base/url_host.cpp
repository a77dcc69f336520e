/*
 * Checks the host of an address and gives it the form in which it is stored. Both kinds of host
 * share the bracketed IPv6 form. A special scheme's host is decoded, turned into ASCII and then
 * tested for being an IPv4 address; any other host is only checked and encoded.
 */
#include "base/url_host.h"

#include <algorithm>

#include "base/ip_address.h"
#include "base/percent_encoding.h"
#include "base/text.h"

namespace quill {
namespace {

bool is_forbidden_in_host(char c) {
  // The literal would end at a zero character, so that one is tested apart.
  return c == '\0' || std::string_view("\t\n\r #/:<>?@[\\]^|").contains(c);
}

bool is_forbidden_in_domain(char c) {
  return is_forbidden_in_host(c) || static_cast<unsigned char>(c) < ' ' || c == '%' || c == '\x7F';
}

bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

std::optional<std::string> parse_bracketed_ipv6(std::string_view text) {
  // A lone "[" fails here, so the text below has at least two characters.
  if (!text.ends_with(']')) return std::nullopt;
  const auto address = normalise_ipv6(text.substr(1, text.size() - 2));
  if (!address) return std::nullopt;
  return '[' + *address + ']';
}

std::optional<std::string> to_ascii_domain(std::string_view domain, DomainToAscii to_ascii) {
  if (std::ranges::all_of(domain, is_ascii)) return to_ascii_lower(domain);
  if (!is_valid_utf8(domain)) return std::nullopt;
  return to_ascii(domain);
}

}  // namespace

std::optional<std::string> parse_special_host(std::string_view text, DomainToAscii to_ascii) {
  if (text.starts_with('[')) return parse_bracketed_ipv6(text);

  auto domain = to_ascii_domain(percent_decode(text), to_ascii);
  if (!domain || domain->empty()) return std::nullopt;
  // The test follows the decoding, so "%2F" cannot bring a slash into the host.
  if (std::ranges::any_of(*domain, is_forbidden_in_domain)) return std::nullopt;
  if (ends_in_number(*domain)) return normalise_ipv4(*domain);
  return domain;
}

std::optional<std::string> parse_opaque_host(std::string_view text) {
  if (text.starts_with('[')) return parse_bracketed_ipv6(text);
  if (std::ranges::any_of(text, is_forbidden_in_host)) return std::nullopt;
  return percent_encode(text, encode_set::kControls);
}

}  // namespace quill
