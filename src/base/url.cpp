/*
 * Takes an address apart from the outside in. White space goes first, then the scheme, the
 * fragment and the query are cut off, and what is left is read as an authority and a path or as a
 * path alone. The scheme decides which: those with a default port need a host, "file" has its host
 * checked but kept in the path, and others have a host only after "//". Each part is encoded as it
 * is stored, so `serialise` only joins them.
 */
#include "base/url.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/percent_encoding.h"
#include "base/text.h"

namespace quill {
namespace {

constexpr auto kNotFound = std::string_view::npos;

std::optional<std::uint16_t> default_port_of(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

bool is_special(std::string_view scheme) { return scheme == "file" || default_port_of(scheme); }

/// Drops blanks and control characters at both ends, and tabs and line breaks anywhere.
std::string strip_white_space(std::string_view text) {
  const auto is_blank = [](unsigned char c) { return c <= ' '; };
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);

  std::string stripped(text);
  std::erase_if(stripped, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  return stripped;
}

/// Cuts the text at `mark`, and returns what followed the mark.
std::optional<std::string_view> cut_at(std::string_view& text, std::size_t mark) {
  if (mark == kNotFound) return std::nullopt;
  // The tail is taken first, because the next line shortens the text it comes from.
  const auto tail = text.substr(mark + 1);
  text = text.substr(0, mark);
  return tail;
}

bool is_scheme(std::string_view text) {
  const auto is_scheme_character = [](char c) {
    return is_ascii_letter(c) || is_ascii_digit(c) || c == '+' || c == '-' || c == '.';
  };
  return !text.empty() && is_ascii_letter(text[0]) &&
         std::ranges::all_of(text, is_scheme_character);
}

void read_credentials(Url& url, std::string_view text) {
  // The first colon separates and later ones are encoded: "a:b:c" gives the password "b%3Ac".
  const auto password = cut_at(text, text.find(':'));
  url.username = percent_encode(text, encode_set::kUserInfo);
  url.password = percent_encode(password.value_or(""), encode_set::kUserInfo);
}

bool read_port(Url& url, std::string_view digits) {
  if (digits.empty()) return true;
  std::uint16_t port = 0;
  // Values above 65535 are reported as an error, and `end` shows up anything after the digits. A
  // scheme without a default port compares unequal to every port, so it keeps the one given.
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
  if (error != std::errc() || end != digits.end()) return false;
  if (port != default_port_of(url.scheme)) url.port = port;
  return true;
}

bool read_authority(Url& url, std::string_view text, DomainToAscii to_ascii) {
  // The last "@" counts, so "a@b@c" has the host "c" and the user name "a%40b".
  const auto at_sign = text.rfind('@');
  if (at_sign != kNotFound) {
    read_credentials(url, text.substr(0, at_sign));
    text.remove_prefix(at_sign + 1);
  }

  // The colons of an IPv6 address start no port.
  const auto port = cut_at(text, text.find(':', text.starts_with('[') ? text.find(']') : 0));
  if (text.empty() && (port || at_sign != kNotFound)) return false;

  url.host = is_special(url.scheme) ? parse_special_host(text, to_ascii) : parse_opaque_host(text);
  return url.host && read_port(url, port.value_or(""));
}

/// 1 for ".", 2 for "..", each in any percent-encoded spelling, and 0 for any other segment.
int count_dots(std::string_view segment) {
  const auto decoded = percent_decode(segment);
  if (decoded == ".") return 1;
  return decoded == ".." ? 2 : 0;
}

/// Takes the path without its first slash.
std::string normalise_path(std::string_view text) {
  std::vector<std::string_view> kept;
  const auto segments = split(text, '/');
  for (const auto segment : segments) {
    const int dots = count_dots(segment);
    if (dots == 0) kept.push_back(segment);
    if (dots == 2 && !kept.empty()) kept.pop_back();
  }
  // A dot segment at the end still names a folder, so an empty segment keeps the slash: "a/b/.."
  // becomes "/a/".
  if (count_dots(segments.back()) > 0) kept.emplace_back();

  std::string path;
  for (const auto segment : kept) path += '/' + percent_encode(segment, encode_set::kPath);
  return path;
}

bool read_authority_and_path(Url& url, std::string_view text, DomainToAscii to_ascii) {
  // The path is cut off first, so that an "@" or ":" in it is not taken for part of the authority.
  const auto path = cut_at(text, text.find('/'));
  if (path || is_special(url.scheme)) url.path = normalise_path(path.value_or(""));
  return read_authority(url, text, to_ascii);
}

bool is_valid_file_location(std::string_view text, DomainToAscii to_ascii) {
  if (!text.starts_with("//")) return true;
  const auto host = text.substr(2, text.find('/', 2) - 2);
  // A drive such as "C:" stands where a host would, and the host parser would refuse its colon.
  const bool is_drive =
      host.size() == 2 && is_ascii_letter(host[0]) && (host[1] == ':' || host[1] == '|');
  return host.empty() || is_drive || parse_special_host(host, to_ascii);
}

/// Reads what stands between the scheme and the query.
bool read_location(Url& url, std::string text, DomainToAscii to_ascii) {
  // Query and fragment are already cut off and keep their backslashes.
  if (is_special(url.scheme)) std::ranges::replace(text, '\\', '/');

  if (default_port_of(url.scheme)) {
    text.erase(0, text.find_first_not_of('/'));
    return read_authority_and_path(url, text, to_ascii);
  }
  if (url.scheme != "file" && text.starts_with("//")) {
    return read_authority_and_path(url, text.substr(2), to_ascii);
  }
  url.path = percent_encode(text, encode_set::kControls);
  return url.scheme != "file" || is_valid_file_location(text, to_ascii);
}

}  // namespace

std::string Url::serialise() const {
  std::string text = scheme + ':';
  // An empty host still writes "//"; an absent one does not.
  if (host) {
    text += "//" + username;
    if (!password.empty()) text += ':' + password;
    if (!username.empty() || !password.empty()) text += '@';
    text += *host;
    if (port) text += ':' + std::to_string(*port);
  }
  text += path;
  if (query) text += '?' + *query;
  if (fragment) text += '#' + *fragment;
  return text;
}

std::optional<Url> parse_url(std::string_view text, DomainToAscii to_ascii) {
  const std::string stripped = strip_white_space(text);
  std::string_view scheme = stripped;
  auto rest = cut_at(scheme, scheme.find(':'));
  if (!rest || !is_scheme(scheme)) return std::nullopt;

  Url url;
  url.scheme = to_ascii_lower(scheme);
  // The fragment goes before the query, because a "?" after the "#" belongs to the fragment.
  if (const auto fragment = cut_at(*rest, rest->find('#'))) {
    url.fragment = percent_encode(*fragment, encode_set::kFragment);
  }
  if (const auto query = cut_at(*rest, rest->find('?'))) {
    const auto set = is_special(url.scheme) ? encode_set::kSpecialQuery : encode_set::kQuery;
    url.query = percent_encode(*query, set);
  }
  if (!read_location(url, std::string(*rest), to_ascii)) return std::nullopt;
  return url;
}

}  // namespace quill
