#pragma once

#include "base/result.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "standalone/selection.h"

namespace quill {

/// The dialog that asks for the name of a new vault, or for an existing one.
DialogOptions vault_dialog(bool create);

/// Selects what the user chose in that dialog. Nothing is written: a new vault's file comes into
/// being with its first save.
Result<DescribedSelection> select_chosen_vault(FileSystem& disk, const Path& chosen, bool create);

}  // namespace quill
