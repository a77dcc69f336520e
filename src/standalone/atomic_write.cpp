#include "standalone/atomic_write.h"

#include <cstddef>

#include "base/interface.h"
#include "platform/random.h"

namespace quill {
namespace {

constexpr int kNameAttempts = 16;

char random_name_character() {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Six bits give 64 values; drawing again for the two spare ones keeps every character as likely.
  std::size_t index = kAlphabet.size();
  while (index >= kAlphabet.size()) index = static_cast<unsigned char>(random_bytes(1)[0]) % 64;
  return kAlphabet[index];
}

std::string random_temporary_name() {
  std::string name = ".tmp";
  for (int i = 0; i < 6; ++i) name += random_name_character();
  return name;
}

/// A new file under a random name. Unless it was published, it is removed in the end.
class TemporaryFile : Pinned {
 public:
  TemporaryFile(FileSystem& disk, const Path& folder) : disk_(disk) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      path_ = folder / random_temporary_name();
      auto created = disk.create_temporary(path_);
      if (created) file_ = std::move(*created);
      if (created || created.error() != OpenError::kAlreadyExists) return;
    }
  }

  ~TemporaryFile() {
    if (file_ && !published_) disk_.remove(path_);
  }

  /// Null when it could not be created.
  [[nodiscard]] File* file() const { return file_.get(); }

  bool publish(const Path& target, IfExists if_exists) {
    published_ = disk_.publish(path_, target, if_exists);
    return published_;
  }

 private:
  FileSystem& disk_;
  Path path_;
  std::unique_ptr<File> file_;
  bool published_ = false;
};

}  // namespace

WriteOutcome write_atomically(FileSystem& disk, const Path& folder, std::string_view name,
                              std::string_view bytes, IfExists if_exists) {
  TemporaryFile temporary(disk, folder);
  if (temporary.file() == nullptr) return WriteOutcome::kCreateFailed;
  if (!temporary.file()->write_all(bytes)) return WriteOutcome::kWriteFailed;
  if (!temporary.file()->flush()) return WriteOutcome::kFlushFailed;
  if (!temporary.publish(folder / name, if_exists)) return WriteOutcome::kRenameFailed;
  if (!disk.flush_name(*temporary.file(), folder)) return WriteOutcome::kUnconfirmed;
  return WriteOutcome::kDone;
}

}  // namespace quill
