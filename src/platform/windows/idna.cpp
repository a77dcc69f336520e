#include "platform/idna.h"

#include <windows.h>

#include <array>

#include "base/text.h"
#include "platform/windows/wide.h"

namespace quill {

std::optional<std::string> domain_to_ascii(std::string_view domain) {
  const auto wide = to_wide(domain);
  // Windows follows the older rules, which turn "faß.de" into "fass.de", another site. The letters
  // on which the rules differ are refused; the page sends such names in their ASCII form anyway.
  if (wide.find_first_of(L"\u00DF\u1E9E\u03C2\u200C\u200D") != std::wstring::npos) {
    return std::nullopt;
  }

  // Windows refuses a name that is too long for DNS.
  std::array<wchar_t, 256> ascii{};
  const int length = IdnToAscii(IDN_ALLOW_UNASSIGNED, wide.data(), static_cast<int>(wide.size()),
                                ascii.data(), ascii.size());
  if (length == 0) return std::nullopt;
  return to_ascii_lower(from_wide(std::wstring_view(ascii.data(), length)));
}

}  // namespace quill
