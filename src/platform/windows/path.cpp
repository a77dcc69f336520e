/*
 * Decides which Windows paths are absolute: those from a drive's root, device or extended paths,
 * and network shares.
 */
#include "platform/path.h"

#include "base/text.h"

namespace quill {
namespace {

// `C:\a` passes, but `C:a` does not, as it depends on the drive's current folder.
bool starts_at_drive_root(std::string_view path) {
  return path.size() >= 3 && is_ascii_letter(path[0]) && path[1] == ':' &&
         (path[2] == '\\' || path[2] == '/');
}

bool has_device_or_extended_prefix(std::string_view path) {
  return path.starts_with(R"(\\.\)") || path.starts_with(R"(\\?\)");
}

// `\\server\share` passes; `\\server` lacks the second name.
bool names_server_and_share(std::string_view path) {
  if (!path.starts_with(R"(\\)")) return false;
  const auto names = split(path.substr(2), '\\');
  return names.size() >= 2 && !names[0].empty() && !names[1].empty();
}

}  // namespace

std::string_view Path::separators() { return "\\/"; }

bool Path::is_absolute() const {
  return starts_at_drive_root(bytes_) || has_device_or_extended_prefix(bytes_) ||
         names_server_and_share(bytes_);
}

}  // namespace quill
