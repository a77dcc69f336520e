#pragma once

#include <optional>

#include "base/result.h"
#include "platform/files.h"
#include "standalone/selection.h"

/// The record of the vault that was last unlocked: its path and owner, in the settings folder.
namespace quill {

/// Replaces the record. A failure leaves the old one as it was.
Result<void> remember_last_vault(FileSystem& disk, const Path& settings_folder,
                                 const VaultSelection& selection);

/// Selects the recorded file, if it still holds the recorded vault. None when there is no record.
Result<std::optional<DescribedSelection>> restore_last_vault(FileSystem& disk,
                                                             const Path& settings_folder);

}  // namespace quill
