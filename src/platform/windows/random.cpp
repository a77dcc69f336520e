/*
 * Gets random bytes from the system's preferred generator, which is why no algorithm handle is
 * passed, and throws on failure rather than return a string of zeros.
 */
#include "platform/random.h"

#include <windows.h>
// This header needs <windows.h> before it.
#include <bcrypt.h>

#include <stdexcept>

namespace quill {

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  const NTSTATUS status = BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(bytes.data()), count,
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (!BCRYPT_SUCCESS(status)) throw std::runtime_error("the system gave no random bytes");
  return bytes;
}

}  // namespace quill
