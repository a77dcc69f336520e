#pragma once

#include "base/json.h"
#include "base/result.h"
#include "platform/files.h"

namespace quill {

/// The envelope in a local vault file, checked against the owner that it names itself. This is the
/// only way in which the host reads a vault. It takes no lock: a save swaps the whole file at once.
Result<Json> read_vault_file(FileSystem& disk, const Path& path);

}  // namespace quill
