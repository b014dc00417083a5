/*
 * Masks bytes with a repeating XOR key and carries the result as Base64. XOR undoes itself, so
 * both directions share Mask: encoding masks before Base64, decoding takes the Base64 off first.
 * The two pairs of methods differ only in the key, the process's own or the caller's.
 */
#include "common/codecs/B64X.h"

#include <span>
#include <vector>

#include "common/codecs/Base64.h"
#include "platform/base/Exceptions.h"
#include "platform/crypto/Uuid.h"
#include "platform/text/Utf8.h"

namespace common {
namespace {

// Byte i of `bytes` XOR key byte (i modulo the key's length), in place.
std::vector<std::uint8_t>& Mask(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> key) {
  // Tested before the key, so that empty data passes even with an empty key.
  if (bytes.empty()) return bytes;
  if (key.empty()) throw platform::IndexOutOfRangeException("The XOR key is empty.");
  // j wraps to 0 at the key's end: with a 16-byte key, byte 16 meets key[0] again.
  for (std::size_t i = 0, j = 0; i < bytes.size(); ++i, j = j + 1 == key.size() ? 0 : j + 1) bytes[i] ^= key[j];
  return bytes;
}

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

std::span<const std::uint8_t> KeyBytes(std::string_view key) {
  return {reinterpret_cast<const std::uint8_t*>(key.data()), key.size()};
}

}  // namespace

const std::array<std::uint8_t, 16>& B64X::Key() {
  // A local static is initialised on the first call, once even if threads race.
  static const std::array<std::uint8_t, 16> key = platform::Uuid::NewBytes();
  return key;
}

std::string B64X::Encode(std::string_view value) {
  std::vector<std::uint8_t> bytes = BytesOf(value);
  return Base64::EncodeBytes(Mask(bytes, Key()));
}

std::string B64X::Decode(std::string_view value) {
  std::vector<std::uint8_t> bytes = Base64::DecodeBytes(value);
  return platform::Utf8::Decode(Mask(bytes, Key()));
}

std::string B64X::Encrypt(std::string_view value, std::string_view key) {
  std::vector<std::uint8_t> bytes = BytesOf(value);
  return Base64::EncodeBytes(Mask(bytes, KeyBytes(key)));
}

std::string B64X::Decrypt(std::string_view value, std::string_view key) {
  std::vector<std::uint8_t> bytes = Base64::DecodeBytes(value);
  return platform::Utf8::Decode(Mask(bytes, KeyBytes(key)));
}

}  // namespace common
