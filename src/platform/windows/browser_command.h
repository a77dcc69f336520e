#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quill {

struct BrowserCommand {
  std::wstring program;
  std::wstring command_line;
};

/// Puts the address into the command that a browser has registered, as exactly one argument. None
/// when the program is no ".exe": Windows would run a batch file through its command shell.
std::optional<BrowserCommand> browser_command(std::wstring_view registered,
                                              std::wstring_view address);

}  // namespace quill
