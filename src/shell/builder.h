#pragma once

#include <functional>

#include "base/result.h"
#include "platform/platform.h"
#include "shell/app.h"
#include "shell/context.h"
#include "shell/page_host.h"
#include "shell/shared_state.h"

namespace quill {

/// Runs once on the main thread, when the windows exist and before their pages load.
using SetupStep = std::function<Result<void>(App&)>;

/// Gathers what an application adds to the shell, and then runs it.
class Builder {
 public:
  explicit Builder(Platform platform) : platform_(std::move(platform)) {}

  /// Registers one default-constructed `T`, which commands can then ask for by type.
  template <class T>
  void manage() {
    state_.add<T>();
  }

  void set_command_handler(CommandHandler handler) { handler_ = std::move(handler); }
  void set_setup_step(SetupStep step) { setup_step_ = std::move(step); }

  /// Runs the application to its end and returns its exit code, or fails when the shell cannot
  /// start. A window that cannot be created and a failed setup step are fatal stops.
  Result<int> run(AppContext context) &&;

 private:
  Result<void> set_up(App& app);

  Platform platform_;
  SharedState state_;
  CommandHandler handler_;
  SetupStep setup_step_;
};

}  // namespace quill
