#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Settings;
}

namespace common {

// The password-based AES-CBC scheme shared by Rfc2898 and AES: a key from PBKDF2-HMAC-SHA1
// (1000 iterations) of the password with the salt SaltKey, the initialisation vector VIKey,
// zero padding to whole blocks, Base64 text.
//
// SaltKey and VIKey, 16 ASCII characters each, are the settings of CommonSettingTable's rows
// of those names, in the settings given (the process's, in its context).
class PasswordCipher {
 public:
  static constexpr int Iterations = 1000;

  static std::string SaltKey(const platform::Settings& settings);
  static std::string VIKey(const platform::Settings& settings);

  static std::string Encrypt(const platform::Settings& settings, std::span<const std::uint8_t> value,
                             std::string_view password, std::size_t keyLength);
  // The plain text with every trailing NUL removed. FormatException when the text is not
  // Base64, CryptographicException when it is not whole 16-byte blocks. A wrong password is
  // not detected.
  static std::string Decrypt(const platform::Settings& settings, std::string_view encryptedText,
                             std::string_view password, std::size_t keyLength);
};

}  // namespace common
