/*
 * Answers the commands whose names start with "plugin:". A call must first pass the permission
 * check, and a permitted name that is not implemented is reported as not found.
 */
#include "shell/built_in_commands.h"

#include <algorithm>
#include <cstdint>

#include "shell/origin.h"

namespace quill {
namespace {

bool is_permitted(App& app, const Call& call) {
  const auto& permissions = app.context().permissions;
  const Permission needed{call.command, call.web_view_label};
  if (std::ranges::find(permissions, needed) == permissions.end()) return false;

  // The permission names only a window, so the document shown in it must also be the application's
  // own. An address that cannot be read counts as foreign.
  const WebviewWindow* window = app.webview_window(call.web_view_label);
  const auto url = window != nullptr ? window->url() : std::nullopt;
  return url && is_app_address(*url);
}

/// The shell raises no events, so a listener is nothing but its number.
JsonText add_listener() {
  static std::uint64_t last_listener = 0;
  // The number is raised first, so the first listener gets 1.
  return write_json(Json(++last_listener));
}

}  // namespace

bool is_built_in(const Call& call) { return call.command.starts_with("plugin:"); }

Answer run_built_in(App& app, const Call& call) {
  if (!is_permitted(app, call)) return failure("Command " + call.command + " not allowed");
  if (call.command == "plugin:event|listen") return add_listener();
  if (call.command == "plugin:event|unlisten") return JsonText{};
  return command_not_found(call);
}

Answer command_not_found(const Call& call) {
  return failure("Command " + call.command + " not found");
}

}  // namespace quill
