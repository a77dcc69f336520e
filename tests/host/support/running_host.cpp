/*
 * Runs the host's entry function on a thread of its own and drives it from the test's thread. What
 * the page or the user does goes in as jobs through `stage.events`; loaded windows, dialogs and
 * replies are taken back from the stage. Answers carry no matching to their calls here, so a test
 * takes them in the order in which they arrive.
 */
#include "support/running_host.h"

#include <gtest/gtest.h>

#include "main/host_main.h"

namespace quill {

RunningHost::RunningHost(Platform platform, const AppContext& context) {
  platform.open_desktop = [this](const DesktopOptions&) { return open_fake_desktop(stage); };
  // `[=]` copies the platform and the context into the task, since both parameters may be gone
  // while the host still runs. The inner `[&]` refers to that copy.
  exit_code_ =
      std::async(std::launch::async, [=] { return run_host(platform, [&] { return context; }); });
  for (std::size_t i = 0; i < context.windows.size(); ++i) stage.loaded.take();
}

RunningHost::~RunningHost() {
  // `close()` moves the future out, so a test that closed the host itself must not close it again
  // here.
  if (!exit_code_.valid()) return;
  EXPECT_EQ(close().get(), 0);
  EXPECT_TRUE(page().replies.empty()) << "a call got a second answer";
}

void RunningHost::send_text(const std::string& text) {
  stage.events.put([this, text] { page().delegate->on_message(0, text); });
}

void RunningHost::send(const std::string& command, const Json& payload) {
  send_text(write_json(Json(command)).text + '\n' + write_json(payload).text);
}

Result<Json> RunningHost::next_answer() {
  const Json reply = parse_json(page().replies.take()).value();
  if (const auto message = find_string(reply, "error")) return failure(std::string(*message));
  return reply.at("value");
}

Result<Json> RunningHost::invoke(const std::string& command, const Json& payload) {
  send(command, payload);
  return next_answer();
}

Result<Json> RunningHost::choose(const std::optional<Path>& path, bool create) {
  send("file_choose", {{"create", create}});
  stage.dialogs.take().done(path);
  return next_answer();
}

void RunningHost::show_address(const std::optional<std::string>& address) {
  stage.events.put([this, address] { page().address = address; });
}

std::future<int> RunningHost::close() {
  stage.events.put([this] { page().delegate->on_closed(); });
  return std::move(exit_code_);
}

}  // namespace quill
