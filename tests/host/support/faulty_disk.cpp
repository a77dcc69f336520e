/*
 * Puts a gate in front of the steps of a real file system. The disk asks the gate by step name
 * before it opens, publishes or creates anything, and wraps each opened file so that reads,
 * writes, flushes and locks ask the same gate. A refused step does not reach the real disk and
 * comes back as an ordinary failure.
 */
#include "support/faulty_disk.h"

namespace quill {
namespace {

class FaultyFile final : public File {
 public:
  // Keeps only a reference to the disk's gate, so a file must not outlive the FaultyDisk that
  // opened it.
  FaultyFile(std::unique_ptr<File> real, const FaultyDisk::Gate& gate)
      : real_(std::move(real)), gate_(gate) {}

  std::optional<std::string> read_up_to(std::size_t limit) override {
    return gate_("read") ? real_->read_up_to(limit) : std::nullopt;
  }
  bool write_all(std::string_view bytes) override {
    return gate_("write") && real_->write_all(bytes);
  }
  bool flush() override { return gate_("flush") && real_->flush(); }
  bool try_lock() override { return gate_("lock") && real_->try_lock(); }

  File& real() { return *real_; }

 private:
  std::unique_ptr<File> real_;
  const FaultyDisk::Gate& gate_;
};

}  // namespace

// The three ways to open differ only in step name and in the member function called on the real
// disk, so they share this path.
OpenResult FaultyDisk::open(std::string_view step, OpenResult (FileSystem::*real_open)(const Path&),
                            const Path& path) {
  // Reported as kOther, so a refused open does not look like a missing file.
  if (!gate_(step)) return std::unexpected(OpenError::kOther);
  auto file = (real_.*real_open)(path);
  // A real failure passes through with its own error; only an opened file is wrapped.
  if (!file) return file;
  return std::make_unique<FaultyFile>(std::move(*file), gate_);
}

OpenResult FaultyDisk::open_for_reading(const Path& path) {
  return open("open", &FileSystem::open_for_reading, path);
}

OpenResult FaultyDisk::open_or_create(const Path& path) {
  return open("open lock", &FileSystem::open_or_create, path);
}

OpenResult FaultyDisk::create_temporary(const Path& path) {
  return open("create", &FileSystem::create_temporary, path);
}

bool FaultyDisk::publish(const Path& temporary, const Path& target, IfExists if_exists) {
  return gate_("rename") && real_.publish(temporary, target, if_exists);
}

bool FaultyDisk::flush_name(File& file, const Path& folder) {
  // The real disk has to get its own file and not the wrapper. The cast is valid only for a file
  // opened through a FaultyDisk.
  return gate_("flush name") && real_.flush_name(static_cast<FaultyFile&>(file).real(), folder);
}

bool FaultyDisk::create_folders(const Path& folder) {
  return gate_("create folders") && real_.create_folders(folder);
}

}  // namespace quill
