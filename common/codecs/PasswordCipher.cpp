/*
 * Derives a key from the password and the salt setting, then runs AES-CBC between zero-padded
 * bytes and Base64 text. Decrypt reverses Encrypt's steps and needs the same settings, password
 * and key length, because none of them is stored in the text.
 */
#include "common/codecs/PasswordCipher.h"

#include <vector>

#include "common/codecs/Base64.h"
#include "common/runtime/CommonSettingTable.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/system/Settings.h"
#include "platform/text/Utf8.h"

namespace common {
namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> DeriveKey(const platform::Settings& settings, std::string_view password,
                                    std::size_t keyLength) {
  // The salt string is a temporary that lives until this full expression ends, so the view of it
  // holds during the call; a view kept for later would dangle.
  return platform::Pbkdf2::DeriveHmacSha1(BytesOf(password), BytesOf(PasswordCipher::SaltKey(settings)),
                                          PasswordCipher::Iterations, keyLength);
}

}  // namespace

std::string PasswordCipher::SaltKey(const platform::Settings& settings) {
  return settings.Text(CommonSettingTable::SaltKey);
}
std::string PasswordCipher::VIKey(const platform::Settings& settings) {
  return settings.Text(CommonSettingTable::VIKey);
}

std::string PasswordCipher::Encrypt(const platform::Settings& settings, std::span<const std::uint8_t> value,
                                    std::string_view password, std::size_t keyLength) {
  std::vector<std::uint8_t> padded(value.begin(), value.end());
  // Rounds up to whole blocks: with 16-byte blocks 17 bytes become 32, while 0 and 16 stay as they
  // are. The original length is not recorded, so Decrypt cannot tell padding from zeros that ended
  // the value.
  padded.resize((padded.size() + platform::AesCbc::BlockLength - 1) / platform::AesCbc::BlockLength *
                platform::AesCbc::BlockLength);
  const std::string iv = VIKey(settings);
  return Base64::EncodeBytes(platform::AesCbc::Encrypt(DeriveKey(settings, password, keyLength), BytesOf(iv), padded));
}

std::string PasswordCipher::Decrypt(const platform::Settings& settings, std::string_view encryptedText,
                                    std::string_view password, std::size_t keyLength) {
  // Decoded first, so that a malformed text throws before the key is derived.
  const std::vector<std::uint8_t> cipher = Base64::DecodeBytes(encryptedText);
  const std::string iv = VIKey(settings);
  std::vector<std::uint8_t> plain =
      platform::AesCbc::Decrypt(DeriveKey(settings, password, keyLength), BytesOf(iv), cipher);
  while (!plain.empty() && plain.back() == 0) plain.pop_back();
  return platform::Utf8::Decode(plain);
}

}  // namespace common
