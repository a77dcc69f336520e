/*
 * Checks a website address and opens it in the default browser. The raw text is tested for length
 * and forbidden characters before it is parsed, and the scheme, host and credentials are tested on
 * the parsed form. The browser gets that parsed form written out again, not the text that came in.
 */
#include "main/open_website.h"

#include <algorithm>
#include <cstddef>

#include "base/text.h"
#include "base/url.h"
#include "platform/idna.h"

namespace quill {
namespace {

constexpr std::size_t kMaxAddressBytes = 10'000;

/// The parser would drop or reinterpret these, so the address opened would not be the one shown.
bool is_forbidden(char32_t c) {
  constexpr std::u32string_view kOtherBlanks = U" \u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  const bool is_control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool is_blank = (c >= 0x2000 && c <= 0x200A) || kOtherBlanks.contains(c);
  return is_control || is_blank || c == U'\\';
}

std::optional<Url> parse_address(std::string_view address) {
  // Counts bytes, not characters: 5,000 characters of two bytes each just pass.
  if (address.size() > kMaxAddressBytes) return std::nullopt;
  if (std::ranges::any_of(decode_utf8(address), is_forbidden)) return std::nullopt;
  return parse_url(address, domain_to_ascii);
}

bool is_plain_website(const Url& url) {
  // Text before an `@` is a user name and not the host, so such an address can look like one site
  // and lead to another.
  return (url.scheme == "http" || url.scheme == "https") && url.host && url.username.empty() &&
         url.password.empty();
}

}  // namespace

Answer open_website(App& app, std::string_view address) {
  const auto url = parse_address(address);
  if (!url) return failure("Enter a valid HTTP or HTTPS website address.");
  if (!is_plain_website(*url)) {
    return failure("Only HTTP and HTTPS websites without embedded credentials can be opened.");
  }
  if (!app.platform().open_in_browser(url->serialise())) {
    return failure("Could not open your default browser. Check your browser settings.");
  }
  return JsonText{};
}

}  // namespace quill
