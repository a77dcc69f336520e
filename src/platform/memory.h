#pragma once

namespace quill {

/// Asks the allocator to keep large freed blocks for reuse. A save handles several copies of the
/// vault, and getting their pages anew from the system can cost more than the disk does.
void reuse_freed_memory();

}  // namespace quill
