/*
 * Turns a profile document into storable text through binary JSON, bzip2 and Base64, and back in
 * reverse order.
 */
#include "game/ProfileText.h"

#include "common/Base64.h"
#include "platform/compression/Bzip2.h"
#include "platform/json/BinaryJsonReader.h"
#include "platform/json/BinaryJsonWriter.h"

namespace game {

std::string ProfileText::Encode(const platform::JsonNode& document) {
  return common::Base64::EncodeBytes(platform::Bzip2::Compress(platform::BinaryJsonWriter::Write(document), 9));
}

// MaxDocumentLength goes to Decompress as the limit for the unpacked document.
platform::JsonNode ProfileText::Decode(std::string_view text) {
  return platform::BinaryJsonReader::Read(
      platform::Bzip2::Decompress(common::Base64::DecodeBytes(text), MaxDocumentLength));
}

}  // namespace game
