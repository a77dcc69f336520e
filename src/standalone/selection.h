#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "platform/path.h"

namespace quill {

/// The vault file chosen in this run. The page knows it by `id`, and never passes a path.
struct VaultSelection {
  std::string id;
  Path path;
  std::string owner;
};

/// A new selection, with the `VaultDescriptor` that tells the page about it.
struct DescribedSelection {
  VaultSelection selection;
  JsonText descriptor;
};

/// Gives the file a fresh handle id. `envelope` is null for a vault that is not written yet.
DescribedSelection select_vault(const Path& path, std::string_view owner, const Json& envelope);

/// The id that binds every envelope of a new vault to that vault.
std::string new_owner_id();

/// Whether the text has the prefix and the length of the ids that `new_owner_id` makes.
bool is_local_owner(std::string_view owner);

}  // namespace quill
