#pragma once

#include <functional>

#include "platform/platform.h"
#include "shell/context.h"

namespace quill {

/// Starts the application on the real platform, and ends the process when the application ends.
[[noreturn]] void host_main();

/// Runs the application to its end and returns its exit code. A failed start is a fatal stop.
int run_host(const Platform& platform, const std::function<AppContext()>& make_context);

}  // namespace quill
