/*
 * Reduces the text to ASCII, hashes those bytes and writes the digest as hexadecimal digits.
 */
#include "common/codecs/Md5.h"

#include <vector>

#include "platform/crypto/Md5Hash.h"
#include "platform/text/HexDigits.h"
#include "platform/text/Utf8.h"

namespace common {

std::string Md5::Encode(std::string_view input) {
  std::vector<std::uint8_t> ascii;
  ascii.reserve(input.size());
  while (!input.empty()) {
    const auto byte = static_cast<unsigned char>(input[0]);
    const std::size_t length = platform::Utf8::SequenceLength(input);
    ascii.push_back(byte < 0x80 ? byte : static_cast<std::uint8_t>('?'));
    // Skipping the whole sequence gives one "?" per character, not per byte; a length of 0 still
    // advances by one, so the loop ends.
    input.remove_prefix(length == 0 ? 1 : length);
  }
  std::string digits;
  for (const std::uint8_t byte : platform::Md5Hash::Compute(ascii)) platform::AppendHexDigits(digits, byte, true);
  return digits;
}

}  // namespace common
