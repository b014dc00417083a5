#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Settings;
}

namespace common {

// Password-based AES in CBC mode (see PasswordCipher; the salt and the initialisation vector come from `settings`) with
// a key of KeyLength bits.
class AES {
 public:
  // 128, 192 or 256.
  static inline int KeyLength = 128;

  static std::string Encrypt(const platform::Settings& settings, std::span<const std::uint8_t> value,
                             std::string_view password);
  static std::string Encrypt(const platform::Settings& settings, std::string_view value, std::string_view password);
  // See PasswordCipher::Decrypt.
  static std::string Decrypt(const platform::Settings& settings, std::string_view value, std::string_view password);
};

}  // namespace common
