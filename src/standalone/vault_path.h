#pragma once

#include <string_view>

#include "base/text.h"
#include "platform/path.h"

namespace quill {

constexpr std::string_view kVaultExtension = "qbvault";

/// Letter case does not count.
inline bool has_vault_extension(const Path& path) {
  return to_ascii_lower(path.extension().value_or("")) == kVaultExtension;
}

/// The vault's path with "qbvault.lock" in place of its extension.
inline Path lock_path_of(const Path& vault) {
  const auto stem_size = vault.bytes().size() - vault.extension().value_or("").size();
  return Path(vault.bytes().substr(0, stem_size).append(kVaultExtension).append(".lock"));
}

}  // namespace quill
