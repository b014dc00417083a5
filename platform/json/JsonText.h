#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonNode.h"

namespace platform {

// The JSON text form of documents whose leaves are texts.
class JsonText {
 public:
  // One line: {"key": "value", "list": ["a", "b"]}. Bytes that are not UTF-8 become U+FFFD.
  static std::string Write(const JsonNode& node);
  // `text` as a JSON string literal, quotes and escapes included.
  static std::string Quote(std::string_view text);
  // A JSON text whose leaves are all strings; members keep their order. Throws
  // FormatException naming the line and column of a syntax error, or the place of a leaf
  // that is not a string, or of nesting deeper than MaxDepth.
  static JsonNode Parse(std::string_view text);

  static constexpr int MaxDepth = 256;
};

}  // namespace platform
