#pragma once

#include <functional>
#include <string_view>

#include "platform/files.h"

namespace quill {

/// The real disk, except that a test gets a say before each step.
class FaultyDisk final : public FileSystem {
 public:
  /// Takes "open", "read", "open lock", "lock", "create", "write", "flush", "rename", "flush name"
  /// or "create folders", and tells whether that step may go ahead.
  using Gate = std::function<bool(std::string_view step)>;

  explicit FaultyDisk(Gate gate) : gate_(std::move(gate)) {}

  static Gate failing_at(std::string_view failing) {
    return [failing](std::string_view step) { return step != failing; };
  }

  OpenResult open_for_reading(const Path& path) override;
  OpenResult open_or_create(const Path& path) override;
  OpenResult create_temporary(const Path& path) override;
  bool publish(const Path& temporary, const Path& target, IfExists if_exists) override;
  bool flush_name(File& file, const Path& folder) override;
  bool create_folders(const Path& folder) override;

  void remove(const Path& path) override { real_.remove(path); }
  bool exists(const Path& path) override { return real_.exists(path); }
  std::optional<Path> canonical_folder(const Path& folder) override {
    return real_.canonical_folder(folder);
  }

 private:
  OpenResult open(std::string_view step, OpenResult (FileSystem::*real_open)(const Path&),
                  const Path& path);

  FileSystem& real_ = native_file_system();
  Gate gate_;
};

}  // namespace quill
