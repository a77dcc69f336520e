#pragma once

#include <future>
#include <string>

#include "base/json.h"
#include "main/app_context.h"
#include "platform/platform.h"
#include "support/fake_desktop.h"

namespace quill {

/// The whole host on a fake desktop, with its main thread beside the test's.
class RunningHost {
 public:
  /// Calls come from the last of the context's windows.
  explicit RunningHost(Platform platform = {}, const AppContext& context = app_context());
  ~RunningHost();

  /// Sends the text of a bridge message, without waiting.
  void send_text(const std::string& text);
  void send(const std::string& command, const Json& payload = boost::json::object());

  /// Waits for the next answer to any call.
  Result<Json> next_answer();

  Result<Json> invoke(const std::string& command, const Json& payload = boost::json::object());

  /// Runs `file_choose`, in whose dialog the user picks the path or cancels.
  Result<Json> choose(const std::optional<Path>& path, bool create);

  void show_address(const std::optional<std::string>& address);

  /// Closes the window. The future holds the exit code.
  std::future<int> close();

  Stage::Page& page() { return stage.pages.back(); }

  Stage stage;

 private:
  std::future<int> exit_code_;
};

}  // namespace quill
