#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quill {

/// Turns an international domain name in UTF-8 into ASCII, or refuses it. That takes Unicode's
/// tables, which the platform has.
using DomainToAscii = std::optional<std::string> (*)(std::string_view domain);

/// The serialised host of a URL with a special scheme such as http: a domain or an IP address.
std::optional<std::string> parse_special_host(std::string_view text, DomainToAscii to_ascii);

/// The serialised host of a URL with any other scheme. It keeps its letter case.
std::optional<std::string> parse_opaque_host(std::string_view text);

}  // namespace quill
