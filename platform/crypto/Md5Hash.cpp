/*
 * Computes an MD5 digest in one EVP_Digest call and throws, rather than return a partial result,
 * when the call fails or reports an unexpected length.
 */
#include "platform/crypto/Md5Hash.h"

#include <openssl/evp.h>

#include "platform/base/Exceptions.h"

namespace platform {

std::array<std::uint8_t, Md5Hash::Length> Md5Hash::Compute(std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, Length> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != Length) {
    throw CryptographicException("MD5 could not be computed.");
  }
  return digest;
}

}  // namespace platform
