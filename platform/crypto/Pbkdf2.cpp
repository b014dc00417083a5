/*
 * Derives key bytes with OpenSSL's PBKDF2 over HMAC-SHA1, checking the ranges first and turning a
 * libcrypto failure into an exception.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/base/Exceptions.h"

namespace platform {

std::vector<std::uint8_t> Pbkdf2::DeriveHmacSha1(std::span<const std::uint8_t> password,
                                                 std::span<const std::uint8_t> salt, int iterations,
                                                 std::size_t length) {
  if (iterations < 1) throw ArgumentOutOfRangeException("PBKDF2 needs at least one iteration.");
  // libcrypto takes these sizes as int, so anything above INT_MAX is refused before the casts
  // below could change its value.
  if (length > INT_MAX || password.size() > INT_MAX || salt.size() > INT_MAX) {
    throw ArgumentOutOfRangeException("The password, salt or key is too long for PBKDF2.");
  }
  std::vector<std::uint8_t> key(length);
  // libcrypto reads a null password as empty only with length 0; give it a valid pointer.
  static const char empty = 0;
  const char* passwordText = password.empty() ? &empty : reinterpret_cast<const char*>(password.data());
  // The call returns 1 on success and writes straight into `key`, which therefore needs its full
  // length beforehand.
  if (PKCS5_PBKDF2_HMAC(passwordText, static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha1(), static_cast<int>(length), key.data()) != 1) {
    throw CryptographicException("PBKDF2 could not derive the key.");
  }
  return key;
}

}  // namespace platform
