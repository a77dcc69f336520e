#pragma once

#include <string>
#include <string_view>

#include "platform/path.h"

/// Between the host's UTF-8 and the UTF-16 of Windows.
namespace quill {

/// Room for any path, in UTF-16 code units with the closing NUL.
constexpr unsigned kLongestPath = 32'768;

/// For text: what is ill-formed becomes U+FFFD.
std::wstring to_wide(std::string_view text);
std::string from_wide(std::wstring_view text);

/// For paths: unpaired surrogates are kept. A path with a NUL inside becomes empty, because it
/// names no file and, cut short, would name the wrong one.
std::wstring wide_path(const Path& path);
Path path_from_wide(std::wstring_view wide);

}  // namespace quill
