#pragma once

#include <string_view>

#include "base/url.h"

namespace quill {

/// The name under which the shell serves the embedded page.
constexpr std::string_view kAppProtocol = "quillbastion";

/// The page's host where the web view can only serve it over http, as on Windows.
constexpr std::string_view kAppHttpHost = "quillbastion.localhost";

/// Whether the address lies in either form of the application's origin, by scheme and host alone.
inline bool is_app_address(const Url& url) {
  return (url.scheme == kAppProtocol && url.host == "localhost") ||
         (url.scheme == "http" && url.host == kAppHttpHost);
}

}  // namespace quill
