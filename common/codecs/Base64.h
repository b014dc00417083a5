#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
 public:
  // The Base64 text of the text's UTF-8 bytes.
  static std::string Encode(std::string_view plainText);
  // The Base64 text decoded and read as UTF-8 (malformed bytes become U+FFFD).
  // FormatException when the text is not Base64 (see DecodeBytes).
  static std::string Decode(std::string_view base64EncodedData);
  // Encode, then the characters swapped pairwise (SwapPairs). Nothing here decodes it.
  static std::string WeakEncrypt(std::string_view value);

  static std::string EncodeBytes(std::span<const std::uint8_t> bytes);
  // Strict: a length that is a multiple of 4, alphabet characters only, "=" only as the last
  // one or two, and unused bits of the last character zero. Anything else, white space
  // included, throws FormatException.
  static std::vector<std::uint8_t> DecodeBytes(std::string_view text);

  // The characters at 0 and 1, 2 and 3 ... swapped; with an odd length the last stays.
  static std::string SwapPairs(std::string text);
};

}  // namespace common
