#include "platform/windows/browser_command.h"

#include <algorithm>
#include <cwctype>

#include "base/percent_encoding.h"
#include "platform/windows/wide.h"

namespace quill {
namespace {

constexpr auto kNotFound = std::wstring_view::npos;
constexpr std::wstring_view kProgramExtension = L".exe";

std::wstring to_lower(std::wstring_view text) {
  std::wstring lower(text);
  std::ranges::transform(lower, lower.begin(), std::towlower);
  return lower;
}

/// Takes the program off the front. Without quotes its path may still hold blanks.
std::optional<std::wstring> take_program(std::wstring_view& command) {
  const bool is_quoted = command.starts_with(L'"');
  if (is_quoted) command.remove_prefix(1);

  const std::wstring ending = std::wstring(kProgramExtension) + (is_quoted ? L'"' : L' ');
  const auto extension = (to_lower(command) + L' ').find(ending);
  if (extension == kNotFound || command.find(L'"') < extension) return std::nullopt;

  std::wstring program(command.substr(0, extension + kProgramExtension.size()));
  command.remove_prefix(program.size() + (is_quoted ? 1 : 0));
  return program;
}

/// The same address with nothing in it that could end an argument or the quotes around one. A
/// backslash before a quote would not do: a command shell takes that quote for a closing one.
std::wstring as_argument(std::wstring_view address) {
  return to_wide(percent_encode(from_wide(address), " \"\\"));
}

}  // namespace

std::optional<BrowserCommand> browser_command(std::wstring_view registered,
                                              std::wstring_view address) {
  const auto program = take_program(registered);
  if (!program) return std::nullopt;

  // A placeholder keeps exactly the quotes that were registered around it: a command shell needs
  // them, and some browsers take the rest of the line as it is.
  const std::wstring argument = as_argument(address);
  std::wstring line = L'"' + *program + L'"';
  bool is_placed = false;
  while (!registered.empty()) {
    const std::wstring next = to_lower(registered.substr(0, 2));
    if (next == L"%1" || next == L"%l") {
      line += argument;
      is_placed = true;
      registered.remove_prefix(next.size());
    } else if (next == L"%*") {
      registered.remove_prefix(next.size());
    } else {
      line += registered.front();
      registered.remove_prefix(1);
    }
  }
  if (!is_placed) line += L" \"" + argument + L'"';
  return BrowserCommand{*program, line};
}

}  // namespace quill
