#include "common/codecs/PasswordCipher.h"

#include <algorithm>
#include <vector>

#include "common/codecs/Base64.h"
#include "platform/base/Log.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/system/Settings.h"
#include "platform/text/Utf8.h"

namespace common {
namespace {

constexpr std::string_view DefaultSaltKey = "GustPanda.Salt.1";
constexpr std::string_view DefaultVIKey = "GustPanda.IV.v01";
static_assert(DefaultSaltKey.size() == PasswordCipher::KeyTextLength &&
              DefaultVIKey.size() == PasswordCipher::KeyTextLength);

std::string KeyText(const platform::Settings& settings, std::string_view name, std::string_view fallback) {
  std::string text = settings.Text(name, fallback);
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (text.size() == PasswordCipher::KeyTextLength && ascii) return text;
  platform::Log::Warning("The setting " + std::string(name) + " must be 16 ASCII characters; its default is used.");
  return std::string(fallback);
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::uint8_t> DeriveKey(const platform::Settings& settings, std::string_view password,
                                    std::size_t keyLength) {
  return platform::Pbkdf2::DeriveHmacSha1(BytesOf(password), BytesOf(PasswordCipher::SaltKey(settings)),
                                          PasswordCipher::Iterations, keyLength);
}

}  // namespace

std::string PasswordCipher::SaltKey(const platform::Settings& settings) {
  return KeyText(settings, "SaltKey", DefaultSaltKey);
}
std::string PasswordCipher::VIKey(const platform::Settings& settings) {
  return KeyText(settings, "VIKey", DefaultVIKey);
}

std::string PasswordCipher::Encrypt(const platform::Settings& settings, std::span<const std::uint8_t> value,
                                    std::string_view password, std::size_t keyLength) {
  std::vector<std::uint8_t> padded(value.begin(), value.end());
  padded.resize((padded.size() + platform::AesCbc::BlockLength - 1) / platform::AesCbc::BlockLength *
                platform::AesCbc::BlockLength);
  const std::string iv = VIKey(settings);
  return Base64::EncodeBytes(platform::AesCbc::Encrypt(DeriveKey(settings, password, keyLength), BytesOf(iv), padded));
}

std::string PasswordCipher::Decrypt(const platform::Settings& settings, std::string_view encryptedText,
                                    std::string_view password, std::size_t keyLength) {
  const std::vector<std::uint8_t> cipher = Base64::DecodeBytes(encryptedText);
  const std::string iv = VIKey(settings);
  std::vector<std::uint8_t> plain =
      platform::AesCbc::Decrypt(DeriveKey(settings, password, keyLength), BytesOf(iv), cipher);
  while (!plain.empty() && plain.back() == 0) plain.pop_back();
  return platform::Utf8::Decode(plain);
}

}  // namespace common
