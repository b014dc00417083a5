#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Password-based key derivation (PBKDF2, RFC 2898) on OpenSSL's libcrypto.
class Pbkdf2 {
 public:
  // `length` key bytes from the password and salt with HMAC-SHA1 and `iterations` rounds.
  // Throws ArgumentOutOfRangeException for fewer than one round, CryptographicException when libcrypto fails.
  static std::vector<std::uint8_t> DeriveHmacSha1(std::span<const std::uint8_t> password,
                                                  std::span<const std::uint8_t> salt, int iterations,
                                                  std::size_t length);
};

}  // namespace platform
