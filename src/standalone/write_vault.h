#pragma once

#include <string_view>

#include "base/json.h"
#include "base/result.h"
#include "platform/files.h"

namespace quill {

/// Saves the envelope as the vault file, provided that the file still holds `previous`. With a null
/// `previous` the vault is new, and nothing may exist at the path. Success means that the new file
/// is on disk. Whatever happens, the file is the whole old vault or the whole new one.
Result<void> write_vault_file(FileSystem& disk, const Path& path, std::string_view owner,
                              const Json& envelope, const Json* previous);

}  // namespace quill
