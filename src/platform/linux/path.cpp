/*
 * Supplies the Linux rules for Path: the slash is the one separator, and a path that starts with
 * it is absolute.
 */
#include "platform/path.h"

namespace quill {

std::string_view Path::separators() { return "/"; }

bool Path::is_absolute() const { return bytes_.starts_with('/'); }

}  // namespace quill
