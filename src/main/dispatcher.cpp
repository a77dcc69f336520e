/*
 * Turns a named call into a typed function call and sends back its answer. `dispatch_command`
 * looks the name up in a table fixed at compile time. The entry's function then decodes the
 * arguments and runs the window guard through `admit`, and calls the work only if both succeed.
 * `direct` finishes all this before it returns, while `task` hands a coroutine to the app. Each
 * path answers the responder with the work's outcome or with the first error.
 */
#include "main/dispatcher.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "main/cloud_commands.h"
#include "main/guard.h"
#include "main/open_website.h"
#include "shell/arguments.h"
#include "standalone/file_commands.h"

namespace quill {
namespace {

using argument::Flag;
using argument::OptionalValue;
using argument::State;
using argument::Text;
using argument::Value;

/// What precedes the work of every command: decode the window, then the arguments in their order,
/// and then run the guard.
template <class... Arguments>
auto admit(App& app, const Call& call) {
  const auto window = argument::CallingWindow::decode(app, call);
  // Decoded before the window's result is looked at, because `Admission` takes its type from here.
  // If both fail, the window's error is still the one reported.
  auto arguments = argument::all_of(Arguments::decode(app, call)...);
  using Admission = decltype(arguments);

  if (!window) return Admission(failure(window.error()));
  if (!arguments) return arguments;
  // Bad arguments are reported before the guard is asked, but the work has not run in either case.
  if (auto trusted = ensure_trusted_window(*window); !trusted) {
    return Admission(failure(trusted.error()));
  }
  return arguments;
}

/// Answers on the main thread, before the dispatcher returns.
template <auto work, class... Arguments>
void direct(App& app, Call call) {
  const auto arguments = admit<Arguments...>(app, call);
  // `app` is bound in front and the decoded tuple follows in table order, so `open_website` is
  // called with the app and then the address.
  call.responder.answer(arguments ? std::apply(std::bind_front(work, std::ref(app)), *arguments)
                                  : failure(arguments.error()));
}

/// The call lives in this coroutine, so the arguments may point into it.
template <auto work, class... Arguments>
Task<void> answer_on_worker(App& app, Call call) {
  const auto arguments = admit<Arguments...>(app, call);
  if (!arguments) {
    call.responder.answer(failure(arguments.error()));
    co_return;
  }

  auto outcome = std::apply(std::bind_front(work, std::ref(app)), *arguments);
  // Work may return a finished `Answer`, as `refuse` does, or something to await; its return type
  // decides at compile time.
  if constexpr (std::is_same_v<decltype(outcome), Answer>) {
    call.responder.answer(std::move(outcome));
  } else {
    call.responder.answer(co_await std::move(outcome));
  }
}

template <auto work, class... Arguments>
void task(App& app, Call call) {
  // The call moves into the coroutine, but `app` stays a reference and must outlive it.
  app.spawn(answer_on_worker<work, Arguments...>(app, std::move(call)));
}

struct Command {
  std::string_view name;
  void (*run)(App&, Call);
};

constexpr auto refuse = refuse_cloud_command;

/// Ordered by the length of the name.
constexpr auto kCommands = std::to_array<Command>({
    {"file_read", task<file_read, State<Files>, Text<"id">>},
    {"file_save",
     task<file_save, State<Files>, Text<"id">, Value<"envelope">, OptionalValue<"previous">>},
    {"drive_find", task<refuse, State<Backend>>},
    {"drive_read", task<refuse, State<Backend>, Text<"id">>},
    {"local_load", direct<refuse>},
    {"local_seed", task<refuse, State<Backend>, Text<"id">>},
    {"local_save", direct<refuse, Value<"envelope">, Value<"previous">>},
    {"local_sync", task<refuse, State<Backend>>},
    {"local_merge", direct<refuse, Value<"envelope">, Value<"previous">, Value<"base">>},
    {"file_choose", task<file_choose, State<Files>, Flag<"create">>},
    {"drive_create", task<refuse, State<Backend>, Value<"envelope">>},
    {"drive_update",
     task<refuse, State<Backend>, Text<"id">, Value<"envelope">, Value<"previous">>},
    {"open_website", direct<open_website, Text<"url">>},
    {"file_restore", task<file_restore, State<Files>>},
    {"file_remember", task<file_remember, State<Files>, Text<"id">>},
    {"google_sign_in", task<refuse, State<Backend>>},
    {"google_sign_out", task<refuse, State<Backend>>},
    {"desktop_configured", direct<refuse>},
    {"import_google_config", task<refuse, State<Backend>, Text<"contents">>},
});

constexpr auto name_length = [](const Command& command) { return command.name.size(); };
// `equal_range` below needs this order, so a misplaced entry stops the build instead of hiding a
// command.
static_assert(std::ranges::is_sorted(kCommands, {}, name_length));

/// For each length, the commands whose names are that long.
constexpr auto kCommandsByLength = [] {
  // The last name is the longest and sets the size: `import_google_config` has 20 characters,
  // which gives the indices 0 to 20.
  std::array<std::span<const Command>, name_length(kCommands.back()) + 1> by_length;
  for (std::size_t length = 0; length < by_length.size(); ++length) {
    // Length 9 gets `file_read` and `file_save`; a length that no command has, such as 16, gets an
    // empty span.
    by_length.at(length) = std::ranges::equal_range(kCommands, length, {}, name_length);
  }
  return by_length;
}();

const Command* find_command(std::string_view name) {
  // A longer name would index past the end of the table.
  if (name.size() >= kCommandsByLength.size()) return nullptr;
  for (const Command& candidate : kCommandsByLength.at(name.size())) {
    if (candidate.name == name) return &candidate;
  }
  return nullptr;
}

}  // namespace

// For an unknown name the call is left untouched, so the caller can still answer it. Otherwise it
// is moved from, and true means only that a command took it, not that the command succeeded.
bool dispatch_command(App& app, Call& call) {
  const Command* command = find_command(call.command);
  if (command == nullptr) return false;
  command->run(app, std::move(call));
  return true;
}

}  // namespace quill
