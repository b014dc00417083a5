#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace common {

// Password-based AES in CBC mode (see PasswordCipher) with a key of KeyLength bits.
class AES {
 public:
  // 128, 192 or 256.
  static inline int KeyLength = 128;

  static std::string Encrypt(std::span<const std::uint8_t> value, std::string_view password);
  static std::string Encrypt(std::string_view value, std::string_view password);
  // See PasswordCipher::Decrypt.
  static std::string Decrypt(std::string_view value, std::string_view password);
};

}  // namespace common
