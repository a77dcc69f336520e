/*
 * Implements the file and disk interfaces with POSIX and Linux system calls. Files for callers
 * come from `open_regular_file`, which wraps the descriptor in a `PosixFile` before testing its
 * kind, so a refusal also closes it. Failures are sorted by `errno`, so no other system call may
 * come between the failed one and that test. For a lasting replacement, a caller writes a
 * temporary file, flushes it, publishes it and then flushes its name.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/read_loop.h"

namespace quill {
namespace {

// Applies only when a file is created, less the bits that the umask removes; an existing file
// keeps its mode.
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;

/// A path with a NUL inside names no file; cut short, it would name the wrong one.
const char* c_path(const Path& path) {
  // The pointer belongs to `path` and is valid only while that lives unchanged.
  return path.bytes().contains('\0') ? "" : path.bytes().c_str();
}

template <class SystemCall>
auto retry_if_interrupted(SystemCall call) {
  // A signal can interrupt a call before it has done anything, and then it is simply repeated. Any
  // other error is left in `errno` for the caller.
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

int open_descriptor(const Path& path, int flags) {
  // Without O_NONBLOCK, opening a pipe waits for its other end. Regular files ignore the flag.
  flags |= O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  return retry_if_interrupted([&] { return ::open(c_path(path), flags, kPrivateFile); });
}

class PosixFile final : public File {
 public:
  explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
  // Closing also releases the lock taken by `try_lock`.
  ~PosixFile() override { ::close(descriptor_); }

  // Also false when the status cannot be read, since a mode of zero is not a regular file.
  [[nodiscard]] bool is_regular() const { return S_ISREG(status().st_mode); }

  std::optional<std::string> read_up_to(std::size_t limit) override {
    const auto size = static_cast<std::size_t>(status().st_size);
    // A count of 0 means the end of the file, and none means an error. A read may bring less than
    // the room offered without being the last.
    return read_until_end(limit, size, [&](std::span<char> room) -> std::optional<std::size_t> {
      const auto count =
          retry_if_interrupted([&] { return ::read(descriptor_, room.data(), room.size()); });
      if (count < 0) return std::nullopt;
      return count;
    });
  }

  bool write_all(std::string_view bytes) override {
    // One `write` may take only a part: if it takes 4,096 of 10,000 bytes, the next round offers
    // the other 5,904. After a failure, the file may hold the first part.
    while (!bytes.empty()) {
      const auto count =
          retry_if_interrupted([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
      if (count <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
  }

  bool flush() override {
    return retry_if_interrupted([&] { return ::fsync(descriptor_); }) == 0;
  }

  bool try_lock() override {
    // The zeroed start and length cover the whole file, however far it grows. This kind of lock
    // also requires a zero `l_pid`.
    struct flock whole_file{};
    whole_file.l_type = F_WRLCK;
    whole_file.l_whence = SEEK_SET;
    // Fails at once if the lock is held elsewhere. The lock belongs to this open file and not to
    // the process, so a second opening in the same process conflicts too, and closing that one
    // does not release this lock.
    return retry_if_interrupted([&] { return ::fcntl(descriptor_, F_OFD_SETLK, &whole_file); }) ==
           0;
  }

 private:
  /// All zero when it cannot be read.
  [[nodiscard]] struct stat status() const {
    struct stat status{};
    ::fstat(descriptor_, &status);
    return status;
  }

  int descriptor_;
};

OpenError last_open_error() {
  // `ENOTDIR` means that a parent in the path is not a folder, so nothing can exist below it.
  if (errno == ENOENT || errno == ENOTDIR) return OpenError::kNotFound;
  return errno == EEXIST ? OpenError::kAlreadyExists : OpenError::kOther;
}

OpenResult open_regular_file(const Path& path, int flags) {
  const int descriptor = open_descriptor(path, flags);
  if (descriptor < 0) return std::unexpected(last_open_error());
  auto file = std::make_unique<PosixFile>(descriptor);
  // Folders can be opened for reading too. Testing the open descriptor instead of the path means
  // the name cannot be switched to another file in between.
  if (!file->is_regular()) return std::unexpected(OpenError::kOther);
  return file;
}

bool is_folder(const char* path) {
  struct stat status{};
  return ::stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool is_unsupported(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP; }

bool rename_without_replacing(const char* from, const char* to) {
  // An existing target gives `EEXIST`, which does not count as unsupported, so the link below is
  // not tried.
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
  // Some file systems, NFS among them, lack that flag. A link also refuses an existing target.
  if (!is_unsupported(errno) || ::link(from, to) != 0) return false;
  ::unlink(from);
  // The target is in place by now, whether or not the old name could be removed.
  return true;
}

class PosixFileSystem final : public FileSystem {
 public:
  OpenResult open_for_reading(const Path& path) override {
    return open_regular_file(path, O_RDONLY);
  }

  OpenResult open_or_create(const Path& path) override {
    return open_regular_file(path, O_RDWR | O_CREAT);
  }

  OpenResult create_temporary(const Path& path) override {
    // `O_EXCL` turns an existing name into `kAlreadyExists` instead of opening that file.
    return open_regular_file(path, O_RDWR | O_CREAT | O_EXCL);
  }

  bool publish(const Path& temporary, const Path& target, IfExists if_exists) override {
    // Whoever opens the target meanwhile gets the old file or the new one, never a mixture. Both
    // paths must be on the same file system.
    if (if_exists == IfExists::kReplace) return ::rename(c_path(temporary), c_path(target)) == 0;
    return rename_without_replacing(c_path(temporary), c_path(target));
  }

  bool flush_name(File& /*file*/, const Path& folder) override {
    // Opened directly, because `open_regular_file` refuses folders.
    const int descriptor = open_descriptor(folder, O_RDONLY | O_DIRECTORY);
    // A folder that may be written but not listed cannot be opened for a flush.
    if (descriptor < 0) return errno == EACCES;
    PosixFile opened(descriptor);
    // `errno` is still that of the failed flush here, since `opened` is closed only after this
    // expression.
    return opened.flush() || is_unsupported(errno);
  }

  void remove(const Path& path) override { ::unlink(c_path(path)); }

  bool exists(const Path& path) override {
    struct stat status{};
    return ::stat(c_path(path), &status) == 0;
  }

  bool create_folders(const Path& folder) override {
    const std::string path = std::string(c_path(folder)) + '/';
    // The added slash ends the last part like the others: for `/a/b` this creates `/a` and then
    // `/a/b`. Starting at 1 skips the root. Results of `mkdir` are ignored, as existing folders
    // make it fail too; the check at the end decides.
    for (auto end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
      ::mkdir(path.substr(0, end).c_str(), kPrivateFolder);
    }
    return is_folder(c_path(folder));
  }

  std::optional<Path> canonical_folder(const Path& folder) override {
    std::array<char, PATH_MAX> resolved{};
    if (::realpath(c_path(folder), resolved.data()) == nullptr) return std::nullopt;
    if (!is_folder(resolved.data())) return std::nullopt;
    return Path(resolved.data());
  }
};

}  // namespace

FileSystem& native_file_system() {
  // Created on the first call, which C++ makes safe between threads. It has no fields, so threads
  // can share it without a lock.
  static PosixFileSystem disk;
  return disk;
}

}  // namespace quill
