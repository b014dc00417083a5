#include "common/codecs/Rfc2898.h"

#include "common/codecs/PasswordCipher.h"

namespace common {

std::string Rfc2898::Encrypt(std::span<const std::uint8_t> value, std::string_view password) {
  return PasswordCipher::Encrypt(value, password, KeyBytes);
}

std::string Rfc2898::Encrypt(std::string_view value, std::string_view password) {
  return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()), password);
}

std::string Rfc2898::Decrypt(std::string_view encryptedText, std::string_view password) {
  return PasswordCipher::Decrypt(encryptedText, password, KeyBytes);
}

}  // namespace common
