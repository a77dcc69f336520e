/*
 * Fills a string of the requested size from the kernel's random source.
 */
#include "platform/random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace quill {

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  // getrandom may return fewer bytes than asked for or be interrupted by a signal, so the loop
  // continues from `filled`.
  while (filled < count) {
    const auto drawn = ::getrandom(&bytes[filled], count - filled, 0);
    if (drawn < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category());
    if (drawn > 0) filled += static_cast<std::size_t>(drawn);
  }
  return bytes;
}

}  // namespace quill
