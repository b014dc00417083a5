/*
 * Encrypts and decrypts with AES-CBC through OpenSSL's EVP interface; both directions share Run
 * and differ in one flag. Run checks the key, IV and data lengths first, then makes the init,
 * padding, update and final calls in that order. With padding off, the output is as long as the
 * input.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
  switch (keyLength) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      throw ArgumentException("An AES key has 16, 24 or 32 bytes, not " + std::to_string(keyLength) + ".");
  }
}

std::vector<std::uint8_t> Run(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                              std::span<const std::uint8_t> data, bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  // EVP receives only a pointer and reads 16 bytes from it, so a shorter IV would be read past its
  // end.
  if (iv.size() != AesCbc::BlockLength) throw ArgumentException("An AES-CBC initialisation vector has 16 bytes.");
  // EVP_CipherUpdate takes the length as an int, hence the upper limit.
  if (data.size() % AesCbc::BlockLength != 0 || data.size() > INT_MAX) {
    throw CryptographicException("The data is not a whole number of 16-byte AES blocks.");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // EVP asks for room for one block more than the input.
  std::vector<std::uint8_t> output(data.size() + AesCbc::BlockLength);
  int written = 0;
  int finalWritten = 0;
  // The chain stops at the first call that fails. With padding left on, encrypting 32 bytes would
  // give 48, and decrypting would check for padding and strip it.
  if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
      EVP_CipherUpdate(context.get(), output.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    throw CryptographicException(encrypt ? "AES-CBC encryption failed." : "AES-CBC decryption failed.");
  }
  // For 32 bytes of data, written is 32 and finalWritten 0, so the 48-byte buffer shrinks to 32.
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

}  // namespace

std::vector<std::uint8_t> AesCbc::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> data) {
  return Run(key, iv, data, true);
}

std::vector<std::uint8_t> AesCbc::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> data) {
  return Run(key, iv, data, false);
}

}  // namespace platform
