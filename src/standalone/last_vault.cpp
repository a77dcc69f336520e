/*
 * Stores one vault's path and owner as a small JSON record and turns it back into a selection
 * later. Saving replaces the record atomically. Restoring opens the record, parses and checks it,
 * reads the vault at that path and compares its owner with the recorded one. A fault at any of
 * these stages ends the restore with an error, and the vault gets a fresh id only after the last
 * of them.
 */
#include "standalone/last_vault.h"

#include <cstddef>

#include "base/text.h"
#include "standalone/atomic_write.h"
#include "standalone/envelope.h"
#include "standalone/read_vault.h"
#include "standalone/vault_path.h"

namespace quill {
namespace {

constexpr std::string_view kRecordName = "recent-vault.json";
constexpr std::size_t kMaxRecordBytes = 32'768;

struct RecentVault {
  Path path;
  std::string owner;
};

bool write_record(FileSystem& disk, const Path& folder, const RecentVault& record) {
  // JSON text has to be UTF-8, so a path with other bytes is refused rather than stored in a form
  // that names a different file. The folder is made before that check.
  if (!disk.create_folders(folder) || !is_valid_utf8(record.path.bytes())) return false;

  const auto json =
      write_json_record({{"path", Json(record.path.bytes())}, {"owner", Json(record.owner)}});
  const auto outcome = write_atomically(disk, folder, kRecordName, json.text, IfExists::kReplace);
  // The record is only a convenience, so it is enough that it is in place.
  return outcome == WriteOutcome::kDone || outcome == WriteOutcome::kUnconfirmed;
}

std::optional<RecentVault> record_of(const Json& path, const Json& owner) {
  if (!path.is_string() || !owner.is_string()) return std::nullopt;
  return RecentVault{Path(std::string(path.get_string())), std::string(owner.get_string())};
}

/// Accepts an object that gives `path` and `owner` once each, or an array of the two.
std::optional<RecentVault> parse_record(std::string_view text) {
  const auto json = parse_json(text);
  if (!json) return std::nullopt;

  if (json->is_array() && json->get_array().size() == 2) return record_of(json->at(0), json->at(1));
  // Names are counted in the text, because the parsed object holds one value per name and would
  // hide a repeated `path`.
  if (json->is_object() && count_member(text, "path") == 1 && count_member(text, "owner") == 1) {
    return record_of(json->at("path"), json->at("owner"));
  }
  return std::nullopt;
}

Result<RecentVault> read_record(std::unique_ptr<File> file) {
  // Asking for one byte more than the limit exposes an oversized record: 32,769 bytes returned
  // means too long, while 32,768 are still parsed.
  const auto text = file->read_up_to(kMaxRecordBytes + 1);
  if (!text) return failure("Cannot read the last vault location");

  auto record = text->size() <= kMaxRecordBytes ? parse_record(*text) : std::nullopt;
  if (!record || !record->path.is_absolute() || !has_vault_extension(record->path)) {
    return failure("Invalid last vault location. Choose your vault again.");
  }
  return std::move(*record);
}

}  // namespace

Result<void> remember_last_vault(FileSystem& disk, const Path& settings_folder,
                                 const VaultSelection& selection) {
  if (write_record(disk, settings_folder, {selection.path, selection.owner})) return {};
  return failure("Cannot save the last vault location");
}

Result<std::optional<DescribedSelection>> restore_last_vault(FileSystem& disk,
                                                             const Path& settings_folder) {
  auto file = disk.open_for_reading(settings_folder / kRecordName);
  if (!file && file.error() == OpenError::kNotFound) return std::nullopt;
  if (!file) return failure("Cannot read the last vault location. Choose your vault again.");

  const auto record = read_record(std::move(*file));
  if (!record) return failure(record.error());

  const auto envelope = read_vault_file(disk, record->path);
  if (!envelope) {
    return failure(
        "The last vault is unavailable or damaged. Choose its current location with Open vault.");
  }
  // `read_vault_file` checked the file against the owner that it names itself. This check ties it
  // to the recorded owner, so another valid vault at the same path is refused.
  if (!validate_envelope(*envelope, record->owner)) {
    return failure("The file at the last vault location has changed. Choose your vault again.");
  }
  return select_vault(record->path, record->owner, *envelope);
}

}  // namespace quill
