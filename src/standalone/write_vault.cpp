#include "standalone/write_vault.h"

#include <utility>

#include "standalone/atomic_write.h"
#include "standalone/envelope.h"
#include "standalone/read_vault.h"
#include "standalone/vault_path.h"

namespace quill {
namespace {

/// Takes the vault's lock without waiting. It is held until the result is destroyed. The lock file
/// stays on disk: were it removed, two savers could each hold a lock on a file of that name.
Result<std::unique_ptr<File>> lock_vault(FileSystem& disk, const Path& vault) {
  auto file = disk.open_or_create(lock_path_of(vault));
  if (!file) return failure("Cannot lock the vault file");
  if (!(*file)->try_lock()) {
    return failure("Vault file is busy in another process. Try saving again in a moment.");
  }
  return std::move(*file);
}

Result<void> ensure_unchanged(FileSystem& disk, const Path& path, const Json& previous) {
  const auto current = read_vault_file(disk, path);
  if (!current) return failure(current.error());
  if (*current != previous) {
    return failure(
        "This file changed in another window. Lock and reopen it before saving your draft.");
  }
  return {};
}

Result<void> ensure_absent(FileSystem& disk, const Path& path) {
  if (!disk.exists(path)) return {};
  return failure("A file already exists here. Choose a new filename to avoid overwriting it.");
}

Result<void> explain(WriteOutcome outcome, IfExists if_exists) {
  switch (outcome) {
    case WriteOutcome::kDone:
      return {};
    case WriteOutcome::kUnconfirmed:
      return failure(
          "The vault was written, but the disk did not confirm it. Reopen the vault to check it.");
    case WriteOutcome::kCreateFailed:
      return failure("Cannot create a file in this folder");
    case WriteOutcome::kWriteFailed:
      return failure("Cannot write encrypted vault");
    case WriteOutcome::kFlushFailed:
      return failure("Local save failed. Your previous file is unchanged.");
    case WriteOutcome::kRenameFailed:
      return failure(if_exists == IfExists::kReplace
                         ? "Cannot replace the vault. Your previous file is unchanged."
                         : "Cannot create the vault. A file may already exist.");
  }
  std::unreachable();
}

}  // namespace

Result<void> write_vault_file(FileSystem& disk, const Path& path, std::string_view owner,
                              const Json& envelope, const Json* previous) {
  if (auto valid = validate_envelope(envelope, owner); !valid) return valid;

  const auto folder = path.folder();
  if (!folder) return failure("Invalid vault folder");

  const auto lock = lock_vault(disk, path);
  if (!lock) return failure(lock.error());

  const bool is_new = previous == nullptr;
  auto as_expected = is_new ? ensure_absent(disk, path) : ensure_unchanged(disk, path, *previous);
  if (!as_expected) return as_expected;

  // A new vault never replaces, so a file that turns up after the check above is safe too.
  const auto if_exists = is_new ? IfExists::kFail : IfExists::kReplace;
  const auto bytes = write_json(envelope).text;
  return explain(write_atomically(disk, *folder, path.file_name(), bytes, if_exists), if_exists);
}

}  // namespace quill
