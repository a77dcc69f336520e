#include "platform/memory.h"

#include <malloc.h>

namespace quill {

void reuse_freed_memory() {
  // Room for a message that holds two of the largest envelopes, and for what a save makes of it.
  constexpr int kLargestBlock = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargestBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestBlock);
}

}  // namespace quill
