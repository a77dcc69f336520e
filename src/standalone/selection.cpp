/*
 * Makes the random ids for selections and new owners, and pairs a selection with the JSON that
 * describes it to the page.
 */
#include "standalone/selection.h"

#include <cstddef>

#include "base/text.h"
#include "platform/random.h"

namespace quill {
namespace {

constexpr std::string_view kLocalOwnerPrefix = "local-";
constexpr std::size_t kIdBytes = 16;

std::string random_id() { return to_hex(random_bytes(kIdBytes)); }

}  // namespace

DescribedSelection select_vault(const Path& path, std::string_view owner, const Json& envelope) {
  VaultSelection selection{.id = random_id(), .path = path, .owner = std::string(owner)};
  // The page gets the name and path as valid UTF-8, while the selection keeps the path's own bytes
  // for opening the file.
  JsonText descriptor = write_json_record({
      {"id", Json(selection.id)},
      {"name", Json(to_valid_utf8(path.file_name()))},
      {"path", Json(to_valid_utf8(path.bytes()))},
      {"owner", Json(owner)},
      {"envelope", envelope},
  });
  return {std::move(selection), std::move(descriptor)};
}

std::string new_owner_id() { return std::string(kLocalOwnerPrefix) + random_id(); }

bool is_local_owner(std::string_view owner) {
  // The length is 6 + 2 * 16 = 38, as hex takes two digits per byte. The digits themselves are not
  // checked.
  return owner.starts_with(kLocalOwnerPrefix) &&
         owner.size() == kLocalOwnerPrefix.size() + (2 * kIdBytes);
}

}  // namespace quill
