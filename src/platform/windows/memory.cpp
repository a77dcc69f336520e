#include "platform/memory.h"

namespace quill {

/// The Windows heap has no such setting.
void reuse_freed_memory() {}

}  // namespace quill
