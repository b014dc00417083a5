/*
 * Fixes the key size of PasswordCipher at 32 bytes for both directions, so that what Encrypt
 * writes can be read by Decrypt under the same settings and password.
 */
#include "common/codecs/Rfc2898.h"

#include "common/codecs/PasswordCipher.h"

namespace common {

std::string Rfc2898::Encrypt(const platform::Settings& settings, std::span<const std::uint8_t> value,
                             std::string_view password) {
  return PasswordCipher::Encrypt(settings, value, password, KeyBytes);
}

std::string Rfc2898::Encrypt(const platform::Settings& settings, std::string_view value, std::string_view password) {
  // Views the text's bytes in place; the explicit span selects the byte overload.
  return Encrypt(settings, std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()), password);
}

std::string Rfc2898::Decrypt(const platform::Settings& settings, std::string_view encryptedText,
                             std::string_view password) {
  return PasswordCipher::Decrypt(settings, encryptedText, password, KeyBytes);
}

}  // namespace common
