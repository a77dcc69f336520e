/*
 * Sends calls to a running host and compares the exact answers, to pin down the order in which a
 * call is handled: match the command name, decode the arguments, run the guard, then do the work.
 * The cloud commands are handy probes, since their fixed refusal shows that a call got past the
 * guard.
 */
#include <gtest/gtest.h>

#include "support/running_host.h"
#include "support/scratch_folder.h"

namespace quill {
namespace {

constexpr auto kRefusal = "Google vaults are disabled. Create or open a local vault file.";
constexpr auto kUntrusted = "Untrusted application window";

// `required_keys` stands in the order of decoding, because the tests expect the first missing key
// to be the one reported. `file_save` lists no `previous`, so it may be left out there, whereas
// `drive_update` demands it.
struct Signature {
  std::string command;
  std::vector<std::string> required_keys;
};

const std::vector<Signature> kCloudCommands = {
    {"drive_find", {}},
    {"drive_create", {"envelope"}},
    {"drive_read", {"id"}},
    {"drive_update", {"id", "envelope", "previous"}},
    {"local_seed", {"id"}},
    {"local_load", {}},
    {"local_save", {"envelope", "previous"}},
    {"local_merge", {"envelope", "previous", "base"}},
    {"local_sync", {}},
    {"google_sign_in", {}},
    {"google_sign_out", {}},
    {"import_google_config", {"contents"}},
    {"desktop_configured", {}},
};

std::vector<Signature> all_commands() {
  std::vector<Signature> all = {
      {"file_choose", {"create"}}, {"file_read", {"id"}}, {"file_save", {"id", "envelope"}},
      {"file_remember", {"id"}},   {"file_restore", {}},  {"open_website", {"url"}},
  };
  all.insert(all.end(), kCloudCommands.begin(), kCloudCommands.end());
  return all;
}

// One payload that serves all the commands: each finds the keys it needs here, and the surplus
// ones do no harm.
const Json kEveryArgument = {{"id", ""},       {"url", ""},           {"contents", ""},
                             {"create", true}, {"envelope", nullptr}, {"previous", nullptr},
                             {"base", 7}};

TEST(Dispatcher, EveryCloudCommandRefuses) {
  RunningHost host;
  for (const auto& [command, keys] : kCloudCommands) {
    EXPECT_EQ(message_of(host.invoke(command, kEveryArgument)), kRefusal) << command;
  }
}

TEST(Dispatcher, EveryCommandDecodesItsArgumentsInOrderAndThenRunsTheGuard) {
  RunningHost host;
  // A foreign address makes the guard refuse, so the message shows which came first. While a key
  // is missing, the decoding error must win over the guard's refusal.
  host.show_address("https://example.com/");
  for (const auto& [command, keys] : all_commands()) {
    // The payload grows by one key per round. For `drive_update`, an empty payload reports `id`,
    // then `envelope`, then `previous`, and the full one reaches the guard. A command without keys
    // goes straight to the guard.
    boost::json::object payload;
    for (const auto& key : keys) {
      EXPECT_EQ(message_of(host.invoke(command, payload)),
                "invalid args `" + key + "` for command `" + command + "`: command " + command +
                    " missing required key " + key);
      payload[key] = kEveryArgument.at(key);
    }
    EXPECT_EQ(message_of(host.invoke(command, payload)), kUntrusted) << command;
  }
}

TEST(Dispatcher, OnlyExactNamesMatch) {
  RunningHost host;
  // The near misses are a letter short, a different case, a trailing space and a letter too many.
  // The last name holds a quote, a closing script tag and line separators, which must come back
  // unchanged inside the answer.
  for (const std::string name :
       {"", "file_rea", "File_read", "file_read ", "file_reads", "sixteen_letters_",
        "import_google_config_", "\"</script>\n\u2028"}) {
    EXPECT_EQ(message_of(host.invoke(name)), "Command " + name + " not found");
  }
}

TEST(Dispatcher, EveryMalformedCallGetsOneAnswer) {
  const std::string not_json = "invalid call: the payload is not JSON, or is nested too deeply";
  const std::string bad_id = "invalid args `id` for command `file_read`: ";
  // A call is a JSON string with the command, a newline, then the payload. The 100,000 nested
  // arrays are well-formed JSON, yet get the same answer as broken JSON. `drive_find` takes no
  // keys, so even a bytes payload gets as far as its refusal.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "invalid call: it names no command"},
      {"5\n{}", "invalid call: it names no command"},
      {"\"file_read\"\n{", not_json},
      {"\"file_read\"\n" + std::string(100'000, '[') + std::string(100'000, ']'), not_json},
      {"\"file_read\"\n[]", bad_id + "command file_read missing required key id"},
      {"\"file_read\"\n{\"id\":5}", bad_id + "invalid type: number, expected a string"},
      {"\"file_read\"\nbytes",
       bad_id +
           "command file_read expected a value for key id but the IPC call used a bytes payload"},
      {"\"file_choose\"\n{\"create\":\"yes\"}",
       "invalid args `create` for command `file_choose`: invalid type: string, expected a boolean"},
      {"\"drive_find\"\nbytes", kRefusal},
  };
  RunningHost host;
  for (const auto& [text, message] : cases) {
    host.send_text(text);
    EXPECT_EQ(message_of(host.next_answer()), message) << text.substr(0, 40);
  }
}

TEST(Dispatcher, ATaskThatThrowsIsStillAnswered) {
  Platform platform;
  // The exception is thrown inside the running task, when `file_restore` looks up the settings
  // folder. It has to become a general message instead of leaving the page without an answer.
  platform.roaming_data_folder = []() -> std::optional<Path> { throw std::bad_alloc(); };
  RunningHost host(platform);
  // The second call shows that the first has released the lock.
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(message_of(host.invoke("file_restore")),
              "Desktop operation failed. Please try again.");
  }
}

TEST(Guard, TrustsTheTwoFormsOfTheOwnOriginOnly) {
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
      {"quillbastion://localhost/any/path?query#fragment", kRefusal},
      {"HTTP://user@Quillbastion.localhost:81", kRefusal},
      {"https://quillbastion.localhost/", kUntrusted},
      {"quillbastion://LOCALHOST/", kUntrusted},
      {"quillbastion://localhost.example.com/", kUntrusted},
      {"http://quillbastion.localhost@example.com/", kUntrusted},
      {"http://localhost/", kUntrusted},
      {"file:///index.html", kUntrusted},
      {"about:blank", kUntrusted},
      {"no address", "Invalid window"},
      {std::nullopt, "Invalid window"},
  };
  RunningHost host;
  for (const auto& [address, message] : cases) {
    SCOPED_TRACE(address.value_or("none"));
    host.show_address(address);
    EXPECT_EQ(message_of(host.invoke("local_load")), message);  // On the main thread.
    EXPECT_EQ(message_of(host.invoke("drive_find")), message);  // In a task.
  }
}

TEST(Guard, RefusesEveryOtherWindow) {
  for (const char* label : {"Main", "main2"}) {
    AppContext context = app_context();
    // The added window is a copy of the first, so its label alone is what gets it refused.
    context.windows.push_back(context.windows.front());
    context.windows.back().label = label;
    RunningHost host({}, context);
    EXPECT_EQ(message_of(host.invoke("drive_find")), kUntrusted);
    EXPECT_EQ(message_of(host.invoke("plugin:event|listen")),
              "Command plugin:event|listen not allowed");
  }
}

}  // namespace
}  // namespace quill
