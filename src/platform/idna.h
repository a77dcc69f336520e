#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quill {

/// The lower-case ASCII form of an international domain name; the URL parser's `DomainToAscii`.
std::optional<std::string> domain_to_ascii(std::string_view domain);

}  // namespace quill
