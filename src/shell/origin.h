#pragma once

#include <string>
#include <string_view>

#include "base/url.h"

namespace quill {

/// The name under which the shell serves the embedded page.
constexpr std::string_view kAppProtocol = "quillbastion";

/// Whether the address lies in the application's origin, by scheme and host alone. The second form
/// is for a web view that can serve the page only over http, as on Windows.
inline bool is_app_address(const Url& url) {
  return (url.scheme == kAppProtocol && url.host == "localhost") ||
         (url.scheme == "http" && url.host == std::string(kAppProtocol) + ".localhost");
}

}  // namespace quill
