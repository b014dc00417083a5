/*
 * Fills the caller's buffer from OpenSSL, or throws.
 */
#include "platform/system/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

#include "platform/base/Exceptions.h"

namespace platform {

void FillSecureRandom(std::span<std::uint8_t> bytes) {
  // RAND_bytes takes its count as an int, so a larger size would be changed by the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    throw ArgumentOutOfRangeException("Too many random bytes asked for.");
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw CryptographicException("The random generator failed.");
  }
}

}  // namespace platform
