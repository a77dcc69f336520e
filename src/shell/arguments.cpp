/*
 * Reads single named arguments out of a command's call. The decoders share one lookup, which tells
 * a payload that is not JSON from a member that is absent; the typed ones then check the kind of
 * the value. Failures name the command and the key, so the page can tell which argument was wrong.
 * Successful results other than flags point into the call or the application and copy nothing.
 */
#include "shell/arguments.h"

#include <string>

namespace quill::argument {
namespace {

auto invalid(const Call& call, std::string_view key, const std::string& reason) {
  // A number under `path` for the command `open` gives: invalid args `path` for command `open`:
  // invalid type: number, expected a string.
  return failure("invalid args `" + std::string(key) + "` for command `" + call.command +
                 "`: " + reason);
}

auto wrong_type(const Call& call, std::string_view key, const Json& value, const char* expected) {
  const std::string found = value.is_number() ? "number" : std::string(to_string(value.kind()));
  return invalid(call, key, "invalid type: " + found + ", expected " + expected);
}

/// A null pointer when the payload has no such member.
Result<const Json*> look_up(const Call& call, std::string_view key) {
  // The member is looked up only in a JSON payload; a null pointer from here is still a success,
  // and the caller decides whether absence is an error.
  if (const auto* payload = std::get_if<Json>(&call.payload)) return find_member(*payload, key);
  return invalid(call, key,
                 "command " + call.command + " expected a value for key " + std::string(key) +
                     " but the IPC call used a bytes payload");
}

}  // namespace

Result<std::reference_wrapper<const Json>> decode_value(const Call& call, std::string_view key) {
  const auto member = look_up(call, key);
  if (!member) return failure(member.error());
  // Tests for an absent member, not for a JSON null, which passes as a value.
  if (*member == nullptr) {
    return invalid(call, key,
                   "command " + call.command + " missing required key " + std::string(key));
  }
  return std::cref(**member);
}

Result<const Json*> decode_optional_value(const Call& call, std::string_view key) {
  auto member = look_up(call, key);
  // Folds a JSON null into the null pointer that already stands for an absent member. A failed
  // lookup is passed on unchanged.
  if (member && *member != nullptr && (*member)->is_null()) return nullptr;
  return member;
}

Result<std::string_view> decode_text(const Call& call, std::string_view key) {
  const auto value = decode_value(call, key);
  if (!value) return failure(value.error());
  if (!value->get().is_string()) return wrong_type(call, key, *value, "a string");
  // Points into the call's payload, so it must not be used after the call is destroyed.
  return std::string_view(value->get().get_string());
}

Result<bool> decode_flag(const Call& call, std::string_view key) {
  const auto value = decode_value(call, key);
  if (!value) return failure(value.error());
  if (!value->get().is_bool()) return wrong_type(call, key, *value, "a boolean");
  return value->get().get_bool();
}

Result<std::reference_wrapper<const WebviewWindow>> CallingWindow::decode(App& app,
                                                                          const Call& call) {
  const WebviewWindow* window = app.webview_window(call.web_view_label);
  // The label comes with the call, so it may match no window in the application's list.
  if (window == nullptr) return failure("current webview is not a WebviewWindow");
  return std::cref(*window);
}

}  // namespace quill::argument
