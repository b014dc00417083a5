#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// AES in CBC mode without padding on OpenSSL's libcrypto: the data must be whole 16-byte blocks.
class AesCbc {
 public:
  static constexpr std::size_t BlockLength = 16;

  // A key of 16, 24 or 32 bytes picks AES-128, -192 or -256; `iv` is one block. Throws
  // ArgumentException for another key or IV length, CryptographicException for data that is
  // not whole blocks or when libcrypto fails.
  static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> data);
  static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> data);
};

}  // namespace platform
