#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/interface.h"

namespace quill {

/// A running program, whose output can be read. It is killed at the latest when this is destroyed.
class ChildProcess : Pinned {
 public:
  explicit ChildProcess(std::vector<std::string> command);

  ~ChildProcess() {
    kill();
    std::fclose(output_);
  }

  /// Gives it no chance to clean up, and waits until it is gone.
  void kill();

  /// None once its output has ended.
  std::optional<std::string> read_word() {
    std::string word(64, '\0');
    if (std::fscanf(output_, "%63s", word.data()) != 1) return std::nullopt;
    return word.c_str();
  }

 private:
  std::intptr_t process_ = 0;
  std::FILE* output_ = nullptr;
};

}  // namespace quill
