#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

// The MD5 digest (RFC 1321) on OpenSSL's libcrypto.
class Md5Hash {
 public:
  static constexpr std::size_t Length = 16;
  // Throws CryptographicException when libcrypto fails.
  static std::array<std::uint8_t, Length> Compute(std::span<const std::uint8_t> data);
};

}  // namespace platform
