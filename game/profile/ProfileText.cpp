/*
 * Turns a document into text and back through three layers, binary nodes, bzip2 and Base64, with
 * Decode undoing Encode's steps in reverse order.
 */
#include "game/profile/ProfileText.h"

#include <cstdint>
#include <vector>

#include "common/codecs/Base64.h"
#include "platform/base/Exceptions.h"
#include "platform/compression/Bzip2.h"
#include "platform/json/BinaryJsonReader.h"
#include "platform/json/BinaryJsonWriter.h"

namespace game {

std::string ProfileText::Encode(const platform::JsonNode& document) {
  const std::vector<std::uint8_t> bytes = platform::BinaryJsonWriter::Write(document);
  // Measured before compression, because Decode puts the same limit on the decompressed bytes;
  // exactly 1048576 bytes still pass.
  if (bytes.size() > MaxDocumentLength) {
    throw platform::ArgumentOutOfRangeException("The document takes " + std::to_string(bytes.size()) +
                                                " bytes in the binary node form; a stored profile holds at most " +
                                                std::to_string(MaxDocumentLength) + ".");
  }
  return common::Base64::EncodeBytes(platform::Bzip2::Compress(bytes, 9));
}

platform::JsonNode ProfileText::Decode(std::string_view text) {
  // With the limit given to Decompress, an oversized stream fails before the reader parses it.
  return platform::BinaryJsonReader::Read(
      platform::Bzip2::Decompress(common::Base64::DecodeBytes(text), MaxDocumentLength));
}

}  // namespace game
