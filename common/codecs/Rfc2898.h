#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Settings;
}

namespace common {

// Password-based AES-256 in CBC mode (see PasswordCipher; the salt and the initialisation vector come from `settings`),
// the salt taken as ASCII bytes.
class Rfc2898 {
 public:
  static std::string Encrypt(const platform::Settings& settings, std::span<const std::uint8_t> value,
                             std::string_view password);
  static std::string Encrypt(const platform::Settings& settings, std::string_view value, std::string_view password);
  // See PasswordCipher::Decrypt.
  static std::string Decrypt(const platform::Settings& settings, std::string_view encryptedText,
                             std::string_view password);

 private:
  static constexpr std::size_t KeyBytes = 32;
};

}  // namespace common
