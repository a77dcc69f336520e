/*
 * Splits and joins paths as plain text, without asking the file system. The other functions here
 * build on file_name(), whose empty result marks a path that is empty or ends in a separator.
 */
#include "platform/path.h"

namespace quill {

std::string_view Path::file_name() const {
  const auto separator = bytes_.find_last_of(separators());
  return std::string_view(bytes_).substr(separator == std::string::npos ? 0 : separator + 1);
}

std::optional<std::string_view> Path::extension() const {
  const auto name = file_name();
  const auto dot = name.rfind('.');
  // "a.tar.gz" gives "gz" and ".profile" gives nothing, but "a." gives an extension that is
  // present and empty.
  if (dot == std::string_view::npos || dot == 0 || name == "..") return std::nullopt;
  return name.substr(dot + 1);
}

std::optional<Path> Path::folder() const {
  const auto name = file_name();
  // "/a/b" gives "/a/", while "/a/" and "b" give nothing.
  if (name.empty() || name.size() == bytes_.size()) return std::nullopt;
  return Path(bytes_.substr(0, bytes_.size() - name.size()));
}

Path Path::operator/(std::string_view name) const {
  std::string joined = bytes_;
  // "/a" and "/a/" joined with "b" both give "/a/b", and an empty path gives "b", still relative.
  if (!file_name().empty()) joined += separators().front();
  return Path(joined.append(name));
}

}  // namespace quill
