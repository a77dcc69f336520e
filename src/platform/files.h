#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/interface.h"
#include "platform/path.h"

namespace quill {

/// An open regular file, closed when it is destroyed. It never keeps other openers out.
class File : public Interface {
 public:
  /// Reads to the end of the file, but no more than `limit` bytes.
  virtual std::optional<std::string> read_up_to(std::size_t limit) = 0;

  virtual bool write_all(std::string_view bytes) = 0;

  /// Returns once the disk holds what was written.
  virtual bool flush() = 0;

  /// Tries once for an exclusive lock on the whole file, which lasts until the file is closed.
  virtual bool try_lock() = 0;
};

enum class OpenError : std::uint8_t { kNotFound, kAlreadyExists, kOther };

using OpenResult = std::expected<std::unique_ptr<File>, OpenError>;

/// What a rename does when its target exists.
enum class IfExists : std::uint8_t { kReplace, kFail };

/// The disk. Opening never waits, and fails for anything but a regular file. What it creates is
/// private to the user on Linux, and has its folder's permissions on Windows. Any thread may call
/// it.
class FileSystem : public Interface {
 public:
  virtual OpenResult open_for_reading(const Path& path) = 0;

  /// Opens for reading and writing. An existing file keeps its content.
  virtual OpenResult open_or_create(const Path& path) = 0;

  /// Creates a new file, which `publish` later turns into a lasting one.
  virtual OpenResult create_temporary(const Path& path) = 0;

  /// Gives a temporary file its lasting name, in one atomic step. The file may still be open.
  virtual bool publish(const Path& temporary, const Path& target, IfExists if_exists) = 0;

  /// Makes the name of a file just published in the folder last through a power cut. Succeeds where
  /// there is no way to ask.
  virtual bool flush_name(File& file, const Path& folder) = 0;

  /// Removes a file, which may still be open. A failure is not reported.
  virtual void remove(const Path& path) = 0;

  /// Whether anything can be seen at the path, links followed.
  virtual bool exists(const Path& path) = 0;

  /// Creates the folder with its missing parents. One that exists is no failure.
  virtual bool create_folders(const Path& folder) = 0;

  /// The folder's absolute path with every link resolved.
  virtual std::optional<Path> canonical_folder(const Path& folder) = 0;
};

FileSystem& native_file_system();

}  // namespace quill
