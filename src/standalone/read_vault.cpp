/*
 * Turns a vault file into a checked envelope: it loads the bytes up to a limit, parses them as
 * JSON, checks the form of the owner, then validates the whole envelope. The first step that fails
 * supplies the message.
 */
#include "standalone/read_vault.h"

#include <cstddef>

#include "standalone/envelope.h"
#include "standalone/selection.h"

namespace quill {
namespace {

constexpr std::size_t kMaxVaultFileBytes = 8'100'000;

Result<std::string> load(FileSystem& disk, const Path& path) {
  const auto file = disk.open_for_reading(path);
  if (!file) return failure("Cannot open the vault file. Check its location and permissions.");

  // The extra byte tells a file of exactly 8,100,000 bytes, which is accepted, from a longer one
  // that would otherwise be cut off unnoticed.
  auto bytes = (*file)->read_up_to(kMaxVaultFileBytes + 1);
  if (!bytes) return failure("Cannot read the vault file");
  if (bytes->size() > kMaxVaultFileBytes) return failure("Vault file is too large");
  return std::move(*bytes);
}

}  // namespace

Result<Json> read_vault_file(FileSystem& disk, const Path& path) {
  const auto bytes = load(disk, path);
  if (!bytes) return failure(bytes.error());

  auto envelope = parse_json(*bytes);
  if (!envelope) return failure("This is not a valid Quillbastion vault file");

  const auto owner = find_string(*envelope, "owner");
  if (!owner || !is_local_owner(*owner)) {
    return failure("Choose a local Quillbastion .qbvault file");
  }

  if (auto valid = validate_envelope(*envelope, *owner); !valid) return failure(valid.error());
  return std::move(*envelope);
}

}  // namespace quill
