#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/JsonNode.h"

namespace platform {

// Writes a JSON document in the compact binary node form. Every node is a tag byte and its
// payload, numbers little-endian:
//   1 array    int32 count, then the elements
//   2 object   int32 count, then per member its key (a string) and its value
//   3 text     a string
//   4 int32    5 double    6 boolean (one byte, 0 false)    7 float
// A string is its UTF-8 byte count in 7-bit groups (least significant first, the top bit set
// on all but the last byte), then the bytes. A leaf is written as a number or boolean only
// when its text reads back the same (see BinaryJsonReader): integer, then float, then
// double (in the current culture), then "true"/"false"; else as text.
class BinaryJsonWriter {
 public:
  static std::vector<std::uint8_t> Write(const JsonNode& root);
  static void Write(const JsonNode& root, std::vector<std::uint8_t>& output);
};

}  // namespace platform
