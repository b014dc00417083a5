#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"

namespace game {

// The stored form of the profile: Base64 (standard alphabet, padded, one line) of one bzip2
// stream (block size 9) of the document in the binary node form.
class ProfileText {
 public:
  // The most bytes a document may take in the binary node form, in both directions (a
  // profile takes about 100).
  static constexpr std::size_t MaxDocumentLength = 1 << 20;

  // Throws ArgumentOutOfRangeException for a document beyond MaxDocumentLength, which no
  // reader would take back.
  static std::string Encode(const platform::JsonNode& document);
  // Throws FormatException for text that is not Base64, IOException for a damaged bzip2
  // stream (also a failed checksum) or one beyond MaxDocumentLength, and the failures of
  // BinaryJsonReader.
  static platform::JsonNode Decode(std::string_view text);
};

}  // namespace game
