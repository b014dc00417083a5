/*
 * Converts bytes to Base64 text and back. The text methods are thin layers over EncodeBytes and
 * DecodeBytes, which move 3 bytes as 4 characters of 6 bits through a 24-bit group; a short last
 * group is marked by padding.
 */
#include "common/codecs/Base64.h"

#include <array>

#include "platform/base/Exceptions.h"
#include "platform/text/Utf8.h"

namespace common {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t NotInAlphabet = -1;

// Inverts Alphabet at compile time: each character's entry holds its 6-bit value, and the other
// entries keep NotInAlphabet.
constexpr std::array<std::int8_t, 256> MakeValues() {
  std::array<std::int8_t, 256> values{};
  values.fill(NotInAlphabet);
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
  return values;
}

constexpr std::array<std::int8_t, 256> Values = MakeValues();

[[noreturn]] void ThrowNotBase64(const std::string& why) {
  throw platform::FormatException("The input is not a valid Base64 text: " + why + ".");
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string Base64::Encode(std::string_view plainText) { return EncodeBytes(BytesOf(plainText)); }

std::string Base64::Decode(std::string_view base64EncodedData) {
  return platform::Utf8::Decode(DecodeBytes(base64EncodedData));
}

std::string Base64::WeakEncrypt(std::string_view value) { return SwapPairs(Encode(value)); }

std::string Base64::EncodeBytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    text += Alphabet[group >> 18];
    text += Alphabet[(group >> 12) & 0x3F];
    text += Alphabet[(group >> 6) & 0x3F];
    text += Alphabet[group & 0x3F];
  }
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    // The missing bytes count as zero bits. The single byte 0x4D gives the group 0x4D0000, whose
    // first two 6-bit values are 19 and 16, hence "TQ==".
    const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    text += Alphabet[group >> 18];
    text += Alphabet[(group >> 12) & 0x3F];
    text += rest == 2 ? Alphabet[(group >> 6) & 0x3F] : '=';
    text += '=';
  }
  return text;
}

std::vector<std::uint8_t> Base64::DecodeBytes(std::string_view text) {
  if (text.size() % 4 != 0) ThrowNotBase64("its length is not a multiple of 4");
  std::size_t padding = 0;
  // A text that is not empty has at least 4 characters here, so reading the last but one stays in
  // bounds.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  // Only the counted padding is left out. Another "=" is read as data and rejected: "A===" fails
  // at position 1.
  const std::size_t dataLength = text.size() - padding;
  std::uint32_t group = 0;
  for (std::size_t i = 0; i < dataLength; ++i) {
    // The cast keeps bytes above 0x7F from becoming negative indexes where char is signed.
    const std::int8_t value = Values[static_cast<unsigned char>(text[i])];
    if (value == NotInAlphabet)
      ThrowNotBase64("a character at position " + std::to_string(i) + " is outside the alphabet");
    group = (group << 6) | static_cast<std::uint32_t>(value);
    if (i % 4 == 3) {
      bytes.push_back(static_cast<std::uint8_t>(group >> 16));
      bytes.push_back(static_cast<std::uint8_t>(group >> 8));
      bytes.push_back(static_cast<std::uint8_t>(group));
      group = 0;
    }
  }
  // Two characters hold 12 bits: 8 of data and 4 unused. "TQ==" leaves the group 0x4D0, which
  // gives 0x4D.
  if (padding == 2) {
    if ((group & 0x0F) != 0) ThrowNotBase64("the bits before the padding are not zero");
    bytes.push_back(static_cast<std::uint8_t>(group >> 4));
  } else if (padding == 1) {
    // Three characters hold 18 bits: two bytes and 2 unused bits.
    if ((group & 0x03) != 0) ThrowNotBase64("the bits before the padding are not zero");
    bytes.push_back(static_cast<std::uint8_t>(group >> 10));
    bytes.push_back(static_cast<std::uint8_t>(group >> 2));
  }
  return bytes;
}

std::string Base64::SwapPairs(std::string text) {
  // Swapping twice restores the text, so the same method also undoes it: "abcde" becomes "badce"
  // and back.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) std::swap(text[i], text[i + 1]);
  return text;
}

}  // namespace common
