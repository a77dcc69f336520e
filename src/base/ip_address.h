#pragma once

#include <optional>
#include <string>
#include <string_view>

/// IP addresses as the hosts of URLs, by the WHATWG URL Standard.
namespace quill {

/// Whether a lower-case host is meant as an IPv4 address, and so is one or is invalid.
bool ends_in_number(std::string_view host);

/// The dotted-decimal form of a lower-case IPv4 address in any of its spellings ("0x7f.1").
std::optional<std::string> normalise_ipv4(std::string_view host);

/// The shortest form of an IPv6 address, both without their brackets.
std::optional<std::string> normalise_ipv6(std::string_view address);

}  // namespace quill
