/*
 * Sets up the vault dialog and turns the path chosen in it into a selection. The path is checked
 * and its folder made canonical first; then a new vault must have an unused name, while an
 * existing one must be readable.
 */
#include "standalone/choose_vault.h"

#include "standalone/read_vault.h"
#include "standalone/vault_path.h"

namespace quill {
namespace {

/// Only the folder is made canonical. The file's name stays as chosen, even when it names a link.
Result<Path> vault_path_of(FileSystem& disk, const Path& chosen) {
  // The name is checked before the disk is touched.
  if (!has_vault_extension(chosen)) return failure("Choose a filename ending in .qbvault");

  const auto folder = disk.canonical_folder(chosen.folder().value_or(Path()));
  if (!folder) return failure("Cannot access this folder");
  return *folder / chosen.file_name();
}

Result<DescribedSelection> select_new_vault(FileSystem& disk, const Path& path) {
  // This reserves nothing: a file can still appear under the name before the first save.
  if (disk.exists(path)) {
    return failure("Choose a new filename. Existing files are not overwritten.");
  }
  // There is no envelope yet, so an empty Json takes its place.
  return select_vault(path, new_owner_id(), Json());
}

Result<DescribedSelection> select_existing_vault(FileSystem& disk, const Path& path) {
  const auto envelope = read_vault_file(disk, path);
  if (!envelope) return failure(envelope.error());
  // The owner comes from the file itself, so there is no expected owner to compare it with at this
  // point.
  return select_vault(path, envelope->at("owner").as_string(), *envelope);
}

}  // namespace

DialogOptions vault_dialog(bool create) {
  return {
      .kind = create ? DialogOptions::Kind::kSave : DialogOptions::Kind::kOpen,
      .title = create ? "Create local vault" : "Open local vault",
      .file_type_name = "Quillbastion vault",
      .extension = std::string(kVaultExtension),
      .proposed_name = create ? "My vault.qbvault" : "",
  };
}

Result<DescribedSelection> select_chosen_vault(FileSystem& disk, const Path& chosen, bool create) {
  const auto path = vault_path_of(disk, chosen);
  if (!path) return failure(path.error());
  return create ? select_new_vault(disk, *path) : select_existing_vault(disk, *path);
}

}  // namespace quill
