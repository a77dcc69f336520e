#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quill {

/// A file-system path, kept exactly even where it is not valid Unicode: on Linux as its bytes, on
/// Windows as UTF-8 in which an unpaired surrogate is encoded like any other code point.
class Path {
 public:
  Path() = default;
  explicit Path(std::string bytes) : bytes_(std::move(bytes)) {}

  [[nodiscard]] const std::string& bytes() const { return bytes_; }

  /// What follows the last separator.
  [[nodiscard]] std::string_view file_name() const;

  /// What follows the file name's last dot, unless that dot starts the name or the name is "..".
  [[nodiscard]] std::optional<std::string_view> extension() const;

  /// The folder that holds the file, with its closing separator.
  [[nodiscard]] std::optional<Path> folder() const;

  /// The path of `name` inside this folder.
  [[nodiscard]] Path operator/(std::string_view name) const;

  /// Whether the path means the same wherever the process stands. Each system has its own rule.
  [[nodiscard]] bool is_absolute() const;

 private:
  /// The characters that part folders on this system, the preferred one first.
  static std::string_view separators();

  std::string bytes_;
};

}  // namespace quill
