#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>

#include "shell/app.h"
#include "shell/call.h"

/// The kinds of argument that a command can take. Each has a `decode` that changes nothing, and
/// whose result may point into the call.
namespace quill::argument {

/// A payload member's name, as a template argument.
template <std::size_t size>
struct Key {
  // NOLINTNEXTLINE(*-avoid-c-arrays, *-explicit-constructor): this is how a literal arrives.
  consteval Key(const char (&literal)[size]) { std::ranges::copy(literal, text.begin()); }

  std::array<char, size> text{};
};

Result<std::string_view> decode_text(const Call& call, std::string_view key);
Result<bool> decode_flag(const Call& call, std::string_view key);
Result<std::reference_wrapper<const Json>> decode_value(const Call& call, std::string_view key);
Result<const Json*> decode_optional_value(const Call& call, std::string_view key);

template <Key key, auto decode_member>
struct Member {
  static auto decode(App& /*app*/, const Call& call) {
    return decode_member(call, key.text.data());
  }
};

template <Key key>
using Text = Member<key, decode_text>;

template <Key key>
using Flag = Member<key, decode_flag>;

/// Any JSON value, null included, but the member must be there.
template <Key key>
using Value = Member<key, decode_value>;

/// A null pointer when the member is absent or null.
template <Key key>
using OptionalValue = Member<key, decode_optional_value>;

template <class T>
struct State {
  static Result<std::reference_wrapper<T>> decode(App& app, const Call& /*call*/) {
    return std::ref(app.state<T>());
  }
};

struct CallingWindow {
  static Result<std::reference_wrapper<const WebviewWindow>> decode(App& app, const Call& call);
};

/// All the values, or the failure of the first that has none.
template <class... Values>
Result<std::tuple<Values...>> all_of(const Result<Values>&... results) {
  std::optional<std::string> first_failure;
  [[maybe_unused]] const auto note = [&](const auto& result) {
    if (!result && !first_failure) first_failure = result.error();
  };
  (note(results), ...);
  if (first_failure) return failure(*first_failure);
  return std::tuple<Values...>(*results...);
}

}  // namespace quill::argument
