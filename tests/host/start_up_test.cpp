/*
 * Runs the host's start-up on a fake desktop and checks the order of its steps, its exit codes and
 * its error output. Stage notes the steps and can make one of them fail by name. A failed title is
 * tolerated, a failed web view protection ends with exit code 1, and the other failures tested end
 * the process with code 101. Those last ones need death tests, because the process really exits.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "main/host_main.h"
#include "support/running_host.h"

namespace quill {
namespace {

using testing::ExitedWithCode;

// These must match the names that the fake desktop passes to attempt, in the order in which the
// host takes the steps.
const std::vector<std::string> kSteps = {"desktop",        "window",       "title",
                                         "settings",       "menus off",    "tools off",
                                         "newer settings", "autosave off", "autofill off"};

// The callback keeps a reference, so the stage has to outlive the platform.
Platform platform_on(Stage& stage) {
  Platform platform;
  platform.open_desktop = [&](const DesktopOptions&) { return open_fake_desktop(stage); };
  return platform;
}

void start_failing_at(const std::string& step) {
  Stage stage;
  stage.failing_step = step;
  run_host(platform_on(stage), app_context);
}

TEST(StartUp, AppliesTheProtectionsInOrderAndSaysNothing) {
  testing::internal::CaptureStderr();
  RunningHost host;
  EXPECT_EQ(host.stage.steps, kSteps);
  EXPECT_EQ(host.page().address, "quillbastion://localhost/index.html");
  EXPECT_EQ(host.close().get(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(StartUp, AFailedProtectionSkipsTheRestAndExitsWithOne) {
  // The protections start at "settings"; the three steps before it have outcomes of their own and
  // are tested below.
  for (auto step = std::ranges::find(kSteps, "settings"); step != kSteps.end(); ++step) {
    SCOPED_TRACE(*step);
    Stage stage;
    stage.failing_step = *step;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_host(platform_on(stage), app_context), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot apply required desktop webview protections.\n");
    // The failed step is noted as well, hence the added one: failing at "menus off" leaves five
    // steps, from "desktop" to "menus off".
    EXPECT_EQ(stage.steps, std::vector(kSteps.begin(), step + 1));
  }
}

TEST(StartUp, GoesOnWithoutTheTitle) {
  Stage stage;
  stage.failing_step = "title";
  // run_host returns only after the window has closed, so it needs a thread of its own while the
  // test plays the user.
  auto exit_code = std::async(std::launch::async, run_host, platform_on(stage), app_context);
  // Once an address has loaded, the page and its delegate exist.
  stage.loaded.take();
  // Goes through the event queue, so that the delegate is called from the event loop and not from
  // the test's thread.
  stage.events.put([&] { stage.pages.front().delegate->on_closed(); });
  EXPECT_EQ(exit_code.get(), 0);
  EXPECT_EQ(stage.steps, kSteps);
}

TEST(StartUpDeathTest, EveryOtherFailureStopsWithItsMessageAnd101) {
  // This style runs the test program afresh for each death test instead of only forking, which
  // matters once threads are involved.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(start_failing_at("desktop"), ExitedWithCode(101),
              "^Could not start Quillbastion Password Manager: no screen");
  EXPECT_EXIT(start_failing_at("window"), ExitedWithCode(101), "^Failed to setup app: no room");
  // "web view" is not among the noted steps; the fake window compares the name itself and returns
  // null.
  EXPECT_EXIT(start_failing_at("web view"), ExitedWithCode(101), "^Failed to setup app: ");

  // Each statement runs in a child process, so the shared stage and platform stay unchanged here.
  Stage stage;
  Platform platform = platform_on(stage);
  const auto mislabelled = [] {
    AppContext context = app_context();
    context.windows.front().label = "other";
    return context;
  };
  EXPECT_EXIT(run_host(platform, mislabelled), ExitedWithCode(101), "^main window");

  const auto failing = []() -> AppContext { throw std::runtime_error("broken"); };
  EXPECT_EXIT(run_host(platform, failing), ExitedWithCode(101), "application context failed");

  platform.run_on_thread = [](auto&&...) { return failure("no memory"); };
  EXPECT_EXIT(run_host(platform, app_context), ExitedWithCode(101),
              "^unable to create thread with 8MiB stack: no memory");
}

}  // namespace
}  // namespace quill
