#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/url_host.h"

namespace quill {

/// A parsed address. Every part is in its serialised form.
struct Url {
  std::string scheme;
  std::string username;
  std::string password;
  std::optional<std::string> host;
  std::optional<std::uint16_t> port;  ///< Absent when it is the scheme's default.
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  [[nodiscard]] std::string serialise() const;
};

/// Parses an absolute address by the WHATWG URL Standard. Whether a text parses is decided for
/// every scheme; the path is normalised only where there is a host and the scheme is not "file".
std::optional<Url> parse_url(std::string_view text, DomainToAscii to_ascii);

}  // namespace quill
