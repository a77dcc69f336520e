/*
 * Reports errors on standard error; the fatal form then exits without running destructors or exit
 * handlers.
 */
#include "shell/fatal_stop.h"

#include <cstdlib>
#include <iostream>

namespace quill {

void report_error(std::string_view line) { std::cerr << line << '\n' << std::flush; }

void fatal_stop(std::string_view message) {
  constexpr int kFatalStopExitCode = 101;
  report_error(message);
  std::_Exit(kFatalStopExitCode);
}

}  // namespace quill
