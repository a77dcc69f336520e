/*
 * Implements the file system interface on Win32 handles. Opening goes through `open_handle`, and
 * `open_regular_file` wraps the handle in a `Win32File` or turns the failure into an `OpenError`.
 * New content can be written under a temporary name, given its final name by `publish`, and made
 * durable by `flush_name`. The file system object holds no state; each file owns its handle.
 */
#include "platform/files.h"

#include <windows.h>

#include "platform/read_loop.h"
#include "platform/windows/handles.h"
#include "platform/windows/wide.h"

namespace quill {
namespace {

constexpr DWORD kReadAndWrite = GENERIC_READ | GENERIC_WRITE;

/// Null on failure.
OwnedHandle open_handle(const Path& path, DWORD access, DWORD disposition, DWORD flags) {
  // Sharing delete access lets a file be renamed or removed while a handle to it is open.
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE handle =
      CreateFileW(wide_path(path).c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null, so it is translated
  // for the null tests of the callers.
  return OwnedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

/// Opening follows links, which asking for the path's attributes would not.
OwnedHandle open_without_access(const Path& path) {
  // Without FILE_FLAG_BACKUP_SEMANTICS CreateFileW would refuse to open a folder.
  return open_handle(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
}

class Win32File final : public File {
 public:
  explicit Win32File(OwnedHandle handle) : handle_(std::move(handle)) {}

  std::optional<std::string> read_up_to(std::size_t limit) override {
    LARGE_INTEGER size{};
    GetFileSizeEx(handle_.get(), &size);
    return read_until_end(
        limit, size.QuadPart, [&](std::span<char> room) -> std::optional<std::size_t> {
          DWORD count = 0;
          if (!ReadFile(handle_.get(), room.data(), room.size(), &count, nullptr)) {
            // Nothing means a failed read, whereas the end of the file is a successful read with a
            // count of zero.
            return std::nullopt;
          }
          return count;
        });
  }

  bool write_all(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD count = 0;
      if (!WriteFile(handle_.get(), bytes.data(), bytes.size(), &count, nullptr)) return false;
      // A write that succeeds without taking a byte would otherwise repeat forever.
      if (count == 0) return false;
      // A write may take only a part: if 4 of 10 bytes went out, the next round offers the other
      // 6.
      bytes.remove_prefix(count);
    }
    return true;
  }

  bool flush() override { return FlushFileBuffers(handle_.get()); }

  bool try_lock() override {
    // With LOCKFILE_FAIL_IMMEDIATELY a file locked elsewhere gives false at once instead of a
    // wait.
    constexpr DWORD kFlags = LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY;
    OVERLAPPED from_start{};
    // The range starts at offset 0 and has the greatest 64-bit length, so it covers the file
    // however it grows. Closing the handle gives up the lock.
    return LockFileEx(handle_.get(), kFlags, 0, MAXDWORD, MAXDWORD, &from_start);
  }

 private:
  OwnedHandle handle_;
};

// Must run straight after the failed open, since a later Windows call may overwrite the thread's
// error code.
OpenError last_open_error() {
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return OpenError::kNotFound;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return OpenError::kAlreadyExists;
    default:
      return OpenError::kOther;
  }
}

OpenResult open_regular_file(const Path& path, DWORD access, DWORD disposition, DWORD flags = 0) {
  auto handle = open_handle(path, access, disposition, flags);
  if (!handle) return std::unexpected(last_open_error());
  // Names such as NUL open successfully but are devices; they are refused, and the handle closes
  // on return.
  if (GetFileType(handle.get()) != FILE_TYPE_DISK) return std::unexpected(OpenError::kOther);
  return std::make_unique<Win32File>(std::move(handle));
}

bool is_folder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

class Win32FileSystem final : public FileSystem {
 public:
  OpenResult open_for_reading(const Path& path) override {
    return open_regular_file(path, GENERIC_READ, OPEN_EXISTING);
  }

  OpenResult open_or_create(const Path& path) override {
    return open_regular_file(path, kReadAndWrite, OPEN_ALWAYS);
  }

  OpenResult create_temporary(const Path& path) override {
    // CREATE_NEW fails when the name is taken, which the caller sees as `kAlreadyExists`.
    return open_regular_file(path, kReadAndWrite, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY);
  }

  bool publish(const Path& temporary, const Path& target, IfExists if_exists) override {
    const auto from = wide_path(temporary);
    const DWORD flags = if_exists == IfExists::kReplace ? MOVEFILE_REPLACE_EXISTING : 0;
    // The temporary attribute would stay with the file through the rename, so it is cleared first.
    // Without MOVEFILE_REPLACE_EXISTING the move fails if the target exists.
    return SetFileAttributesW(from.c_str(), FILE_ATTRIBUTE_NORMAL) &&
           MoveFileExW(from.c_str(), wide_path(target).c_str(), flags);
  }

  /// NTFS logs a rename lazily, and flushing the renamed file writes that log.
  bool flush_name(File& file, const Path& /*folder*/) override { return file.flush(); }

  void remove(const Path& path) override { DeleteFileW(wide_path(path).c_str()); }

  // True for folders as well as files. Any failure to open gives false, not just a missing path.
  bool exists(const Path& path) override { return open_without_access(path) != nullptr; }

  bool create_folders(const Path& folder) override {
    const auto path = wide_path(folder / "");
    for (auto end = path.find(L'\\'); end != std::wstring::npos; end = path.find(L'\\', end + 1)) {
      // Creates each prefix in turn: `C:\a\b\` gives `C:`, `C:\a` and `C:\a\b`. Errors are ignored
      // because a prefix often exists already; the check at the end decides.
      CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
    }
    return is_folder(path);
  }

  std::optional<Path> canonical_folder(const Path& folder) override {
    const auto handle = open_without_access(folder);
    if (!handle) return std::nullopt;

    std::wstring path(kLongestPath, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(handle.get(), path.data(), kLongestPath,
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    // On success the length leaves out the terminator; when the buffer is too small it is the size
    // needed, so a value at or above the limit means no usable path.
    if (length == 0 || length >= kLongestPath) return std::nullopt;
    return path_from_wide(path.substr(0, length));
  }
};

}  // namespace

FileSystem& native_file_system() {
  static Win32FileSystem disk;
  return disk;
}

}  // namespace quill
