/*
 * Makes a UUID from 16 random bytes, six of whose bits are then fixed, and prints it as hex.
 */
#include "platform/crypto/Uuid.h"

#include "platform/system/SecureRandom.h"
#include "platform/text/HexDigits.h"

namespace platform {

std::array<std::uint8_t, Uuid::Length> Uuid::NewBytes() {
  std::array<std::uint8_t, Length> bytes{};
  FillSecureRandom(bytes);
  // Only the high half changes: 0xAB becomes 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
  return bytes;
}

std::string Uuid::NewText() {
  const std::array<std::uint8_t, Length> bytes = NewBytes();
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < Length; ++i) {
    // Hyphens before these bytes give groups of 8-4-4-4-12 digits, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    AppendHexDigits(text, bytes[i]);
  }
  return text;
}

}  // namespace platform
