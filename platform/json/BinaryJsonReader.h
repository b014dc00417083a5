#pragma once

#include <cstdint>
#include <span>

#include "platform/json/JsonNode.h"

namespace platform {

// Reads one node of the binary node form (see BinaryJsonWriter) and ignores any bytes after
// it. Number and boolean leaves come back as texts: an int32 in decimal, a double or float in
// its general form in the current culture, a boolean as "true" or "false". A count of 0 or
// less gives an empty container; a repeated key replaces the earlier value in its place; an
// empty key gets a new unique one.
//
// Nothing is allocated ahead for a count or length: a string is taken only when its bytes are
// there, and children are added as they are read. Failures: EndOfStreamException when the
// bytes end inside a node, FormatException for an unknown tag, a malformed length or nesting
// deeper than MaxDepth.
class BinaryJsonReader {
 public:
  static constexpr int MaxDepth = 256;

  static JsonNode Read(std::span<const std::uint8_t> bytes);
};

}  // namespace platform
