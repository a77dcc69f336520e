/*
 * Opens an address in the browser by looking up the command registered for http, letting
 * browser_command put the address into it, and starting the program directly. A failure at any of
 * these steps gives false.
 */
#include "platform/browser.h"

#include <shlwapi.h>
#include <windows.h>

#include "platform/windows/browser_command.h"
#include "platform/windows/wide.h"

namespace quill {
namespace {

std::optional<std::wstring> registered_http_command() {
  constexpr DWORD kLongestCommand = 32'768;
  std::wstring command(kLongestCommand, L'\0');
  DWORD size = kLongestCommand;
  if (AssocQueryStringW(ASSOCF_IS_PROTOCOL, ASSOCSTR_COMMAND, L"http", L"open", command.data(),
                        &size) != S_OK) {
    return std::nullopt;
  }
  // The string still has its full 32,768 characters, so it is cut at the terminator.
  return command.substr(0, command.find(L'\0'));
}

bool start(BrowserCommand command) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write to the command line, so it gets the buffer of a copy. Naming the
  // program separately keeps Windows from guessing where a path with blanks ends.
  if (!CreateProcessW(command.program.c_str(), command.command_line.data(), nullptr, nullptr, FALSE,
                      0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  // Closing the handles does not end the browser; keeping them open would leak them.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace

bool open_in_browser(const std::string& address) {
  const auto registered = registered_http_command();
  if (!registered) return false;
  const auto command = browser_command(*registered, to_wide(address));
  return command && start(*command);
}

}  // namespace quill
