/*
 * Encrypts and decrypts under a password by passing the work to PasswordCipher with a key size
 * taken from KeyLength at each call. A text must be decrypted with the KeyLength it was encrypted
 * with, since another size gives another key.
 */
#include "common/codecs/AES.h"

#include "common/codecs/PasswordCipher.h"
#include "platform/base/Exceptions.h"

namespace common {
namespace {

// KeyLength is public and can change at run time, so it is checked at each use; 192 bits give 24
// bytes.
std::size_t KeyBytes() {
  if (AES::KeyLength != 128 && AES::KeyLength != 192 && AES::KeyLength != 256) {
    throw platform::ArgumentOutOfRangeException("AES::KeyLength is 128, 192 or 256, not " +
                                                std::to_string(AES::KeyLength) + ".");
  }
  return static_cast<std::size_t>(AES::KeyLength / 8);
}

}  // namespace

std::string AES::Encrypt(const platform::Settings& settings, std::span<const std::uint8_t> value,
                         std::string_view password) {
  return PasswordCipher::Encrypt(settings, value, password, KeyBytes());
}

std::string AES::Encrypt(const platform::Settings& settings, std::string_view value, std::string_view password) {
  return Encrypt(settings, std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()), password);
}

std::string AES::Decrypt(const platform::Settings& settings, std::string_view value, std::string_view password) {
  return PasswordCipher::Decrypt(settings, value, password, KeyBytes());
}

}  // namespace common
