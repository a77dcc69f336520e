/*
 * Starts a program with its standard output on a pipe, which the test reads as a C stream, and
 * ends it on demand.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <io.h>

#include <stdexcept>

#include "platform/windows/handles.h"
#include "platform/windows/wide.h"

namespace quill {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::wstring line;
  for (const auto& word : command) line += L'"' + to_wide(word) + L"\" ";

  HANDLE read_end = nullptr;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  if (!CreatePipe(&read_end, &startup.hStdOutput, nullptr, 0)) throw std::runtime_error("no pipe");
  // Closes the parent's write end when the constructor returns. While it stayed open, a reader
  // would not see the end of the output after the child has gone.
  const OwnedHandle write_end(startup.hStdOutput);
  // Only the write end is made inheritable; the read end stays with the parent.
  SetHandleInformation(write_end.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &started)) {
    throw std::runtime_error("cannot start " + command[0]);
  }
  CloseHandle(started.hThread);
  process_ = reinterpret_cast<std::intptr_t>(started.hProcess);
  output_ = _fdopen(_open_osfhandle(reinterpret_cast<std::intptr_t>(read_end), _O_RDONLY), "r");
}

void ChildProcess::kill() {
  if (process_ == 0) return;
  const OwnedHandle process(reinterpret_cast<HANDLE>(process_));
  TerminateProcess(process.get(), 1);
  // Termination is only requested above. The wait makes sure that the process has ended before the
  // test goes on.
  WaitForSingleObject(process.get(), INFINITE);
  process_ = 0;
}

}  // namespace quill
