#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/files.h"

namespace quill {

/// The message of a failed result, and "ok" for any other.
template <class T>
std::string message_of(const Result<T>& result) {
  return result ? "ok" : result.error();
}

// These go through the standard library, so that they do not depend on what is being tested.
std::string read_file(const Path& path);
void write_file(const Path& path, std::string_view bytes);

using Names = std::set<std::string>;
Names names_in(const Path& folder);

/// A test with a new, empty folder on the real disk.
class InScratchFolder : public testing::Test {
 protected:
  InScratchFolder();
  ~InScratchFolder() override;

  FileSystem& disk = native_file_system();
  Path folder;
  Path vault;  ///< "My vault.qbvault" in that folder; not created.
};

}  // namespace quill
