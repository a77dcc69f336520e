/*
 * Gives tests files and a folder on the real disk, with the folder's life tied to the test object.
 */
#include "support/scratch_folder.h"

#include <fstream>
#include <sstream>

#include "base/text.h"
#include "platform/random.h"

namespace quill {

namespace fs = std::filesystem;

std::string read_file(const Path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path.bytes(), std::ios::binary).rdbuf();
  return bytes.str();
}

void write_file(const Path& path, std::string_view bytes) {
  std::ofstream file(path.bytes(), std::ios::binary);
  // The flush is part of the check, because a failed write may show only once the buffer is
  // emptied.
  ASSERT_TRUE(file << bytes << std::flush) << path.bytes();
}

Names names_in(const Path& folder) {
  Names names;
  for (const auto& entry : fs::directory_iterator(folder.bytes())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Eight random bytes become 16 hex digits, which keeps tests that run side by side apart.
InScratchFolder::InScratchFolder()
    : folder((fs::temp_directory_path() / ("quillbastion-" + to_hex(random_bytes(8)))).string()),
      vault(folder / "My vault.qbvault") {
  fs::create_directory(folder.bytes());
}

InScratchFolder::~InScratchFolder() {
  std::error_code ignored;
  // The overload with an error code reports failure instead of throwing out of a destructor.
  fs::remove_all(folder.bytes(), ignored);
}

}  // namespace quill
