#pragma once

#include <string_view>

namespace quill {

/// Writes one line to the standard error stream.
void report_error(std::string_view line);

/// Reports the message and ends the process at once, with exit code 101.
[[noreturn]] void fatal_stop(std::string_view message);

}  // namespace quill
