#include "platform/folders.h"

#include <glib.h>

namespace quill {
namespace {

std::optional<Path> if_absolute(const char* text) {
  if (text == nullptr || !Path(text).is_absolute()) return std::nullopt;
  return Path(text);
}

/// By the XDG rules, a variable that holds no absolute path counts as unset.
std::optional<Path> xdg_folder(const char* variable, std::string_view default_in_home) {
  if (auto folder = if_absolute(g_getenv(variable))) return folder;
  const auto home = if_absolute(g_get_home_dir());
  if (!home) return std::nullopt;
  return *home / default_in_home;
}

}  // namespace

std::optional<Path> roaming_data_folder() { return xdg_folder("XDG_CONFIG_HOME", ".config"); }

std::optional<Path> local_data_folder() { return xdg_folder("XDG_DATA_HOME", ".local/share"); }

}  // namespace quill
