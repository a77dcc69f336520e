/*
 * Converts between UTF-8 and UTF-16 in two ways. Text goes through the Windows converters, while
 * paths are converted by hand, one code point at a time, so that a file name with an unpaired
 * surrogate still names the same file afterwards.
 */
#include "platform/windows/wide.h"

#include <windows.h>

#include "base/text.h"

namespace quill {
namespace {

constexpr char32_t kFirstPairedCodePoint = 0x10000;

}  // namespace

std::wstring to_wide(std::string_view text) {
  const int size = static_cast<int>(text.size());
  // No text has more UTF-16 code units than UTF-8 bytes.
  std::wstring wide(text.size(), L'\0');
  // The call returns the units written, and the string shrinks to that: `é` reserves 2 units and
  // keeps 1. Empty text yields 0.
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
  return wide;
}

std::string from_wide(std::wstring_view text) {
  const auto convert = [&](char* out, int room) {
    const int size = static_cast<int>(text.size());
    return WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out, room, nullptr, nullptr);
  };
  std::string narrow(convert(nullptr, 0), '\0');
  convert(narrow.data(), static_cast<int>(narrow.size()));
  return narrow;
}

std::wstring wide_path(const Path& path) {
  std::wstring wide;
  if (path.bytes().contains('\0')) return wide;

  for (const char32_t code_point : decode_utf8(path.bytes())) {
    if (code_point < kFirstPairedCodePoint) {
      wide += static_cast<wchar_t>(code_point);
    } else {
      // U+1F600 has the offset 0xF600, whose upper bits 0x3D and lower bits 0x200 give the pair
      // D83D DE00.
      const char32_t offset = code_point - kFirstPairedCodePoint;
      wide += static_cast<wchar_t>(HIGH_SURROGATE_START + (offset >> 10));
      wide += static_cast<wchar_t>(LOW_SURROGATE_START + (offset & 0x3FF));
    }
  }
  return wide;
}

Path path_from_wide(std::wstring_view wide) {
  std::string bytes;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t code_point = wide[i];
    // The bound comes first, so a high surrogate at the very end is kept alone instead of being
    // paired with a unit past the text.
    if (i + 1 < wide.size() && IS_SURROGATE_PAIR(wide[i], wide[i + 1])) {
      const char32_t high_bits = code_point - HIGH_SURROGATE_START;
      const char32_t low_bits = wide[++i] - LOW_SURROGATE_START;
      code_point = kFirstPairedCodePoint + (high_bits << 10) + low_bits;
    }
    append_utf8(bytes, code_point);
  }
  return Path(bytes);
}

}  // namespace quill
