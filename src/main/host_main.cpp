/*
 * Assembles the application and runs it to its end. `run_host` gives a builder the state that
 * commands ask for, the dispatcher and the setup step, and then the context, which `build_context`
 * makes on a thread with a larger stack. `host_main` supplies the real platform and passes on the
 * exit code.
 */
#include "main/host_main.h"

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <optional>

#include "main/app_context.h"
#include "main/cloud_commands.h"
#include "main/dispatcher.h"
#include "main/main_window.h"
#include "platform/memory.h"
#include "shell/builder.h"
#include "shell/fatal_stop.h"
#include "standalone/file_commands.h"

namespace quill {
namespace {

constexpr std::size_t kContextStackBytes = std::size_t{8} * 1024 * 1024;

AppContext build_context(const Platform& platform,
                         const std::function<AppContext()>& make_context) {
  std::optional<AppContext> context;
  // The lambda fills `context` by reference, so this call must not return before the thread is
  // done. An exception becomes an empty context, which is reported below.
  const auto ran = platform.run_on_thread({"app-context", kContextStackBytes}, [&] {
    try {
      context = make_context();
    } catch (const std::exception&) {
      context.reset();
    }
  });
  if (!ran) fatal_stop("unable to create thread with 8MiB stack: " + ran.error());
  if (!context) fatal_stop("the generated application context failed during its creation");
  return std::move(*context);
}

}  // namespace

int run_host(const Platform& platform, const std::function<AppContext()>& make_context) {
  Builder builder(platform);
  builder.manage<Files>();
  builder.manage<Backend>();
  builder.set_command_handler(dispatch_command);
  builder.set_setup_step(setup_main_window);

  const auto exit_code = std::move(builder).run(build_context(platform, make_context));
  if (!exit_code) fatal_stop("Could not start Quillbastion Password Manager: " + exit_code.error());
  return *exit_code;
}

void host_main() {
  reuse_freed_memory();
  // `std::exit` does not unwind the stack, but the builder is already destroyed when `run_host`
  // returns.
  std::exit(run_host(Platform{}, app_context));
}

}  // namespace quill
