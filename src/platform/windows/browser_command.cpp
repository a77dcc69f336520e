#include "platform/windows/browser_command.h"

#include <windows.h>
// This header needs <windows.h> before it.
#include <shellapi.h>

#include <algorithm>
#include <cwctype>
#include <span>
#include <vector>

#include "base/owned.h"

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
  command.remove_prefix(std::min(command.size(), extension + ending.size()));
  return program;
}

std::vector<std::wstring> split_arguments(std::wstring_view text) {
  // The first word follows other rules, so a stand-in takes that place.
  const std::wstring line = L"program " + std::wstring(text);
  int count = 0;
  const Owned<wchar_t*, LocalFree> words(CommandLineToArgvW(line.c_str(), &count));
  if (!words) return {};
  const auto arguments = std::span(words.get(), count).subspan(1);
  return {arguments.begin(), arguments.end()};
}

/// The inverse of `CommandLineToArgvW`, under which backslashes are special only before a quote.
/// Quotes are left off where they can be, since some browsers take the rest of the line as it is.
std::wstring quote(std::wstring_view argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == kNotFound) {
    return std::wstring(argument);
  }

  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'"') quoted.append(backslashes + 1, L'\\');
    quoted += c;
    backslashes = c == L'\\' ? backslashes + 1 : 0;
  }
  return quoted.append(backslashes, L'\\') + L'"';
}

std::size_t find_placeholder(std::wstring_view argument) {
  return std::min(argument.find(L"%1"), to_lower(argument).find(L"%l"));
}

}  // namespace

std::optional<BrowserCommand> browser_command(std::wstring_view registered,
                                              std::wstring_view address) {
  const auto program = take_program(registered);
  if (!program) return std::nullopt;

  std::wstring line = L'"' + *program + L'"';
  bool is_placed = false;
  for (auto argument : split_arguments(registered)) {
    if (argument == L"%*") continue;
    if (const auto placeholder = find_placeholder(argument); placeholder != kNotFound) {
      argument.replace(placeholder, 2, address);
      is_placed = true;
    }
    line += L' ' + quote(argument);
  }
  if (!is_placed) line += L' ' + quote(address);
  return BrowserCommand{*program, line};
}

}  // namespace quill
