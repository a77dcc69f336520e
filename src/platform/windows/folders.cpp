/*
 * Looks up the user's roaming and local application data folders through the Windows shell, giving
 * nothing when the lookup fails. `receive_string` frees the shell's text on both success and
 * failure.
 */
#include "platform/folders.h"

#include <shlobj.h>

#include "platform/windows/handles.h"
#include "platform/windows/wide.h"

namespace quill {
namespace {

std::optional<Path> known_folder(const KNOWNFOLDERID& id) {
  const auto path =
      receive_string([&](wchar_t** out) { return SHGetKnownFolderPath(id, 0, nullptr, out); });
  if (!path) return std::nullopt;
  return path_from_wide(path.get());
}

}  // namespace

std::optional<Path> roaming_data_folder() { return known_folder(FOLDERID_RoamingAppData); }

std::optional<Path> local_data_folder() { return known_folder(FOLDERID_LocalAppData); }

}  // namespace quill
