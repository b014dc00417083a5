/*
 * Encodes a JsonNode tree depth first, appending each node's tag and payload to one byte vector
 * shared by the whole recursion. Containers write their child count ahead of the children, and
 * leaves go through AppendLeaf, which takes the first type that restores the text exactly. If a
 * size limit throws, the bytes appended so far stay in the caller's vector.
 */
#include "platform/json/BinaryJsonWriter.h"

#include <cstring>
#include <limits>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/json/BinaryJsonTag.h"
#include "platform/text/NumberText.h"

namespace platform {
namespace {

template <class Number>
void AppendLittleEndian(std::vector<std::uint8_t>& output, Number value) {
  std::uint8_t bytes[sizeof(Number)];
  std::memcpy(bytes, &value, sizeof(Number));
  output.insert(output.end(), bytes, bytes + sizeof(Number));
}

void AppendCount(std::vector<std::uint8_t>& output, std::size_t count) {
  // The count field is a signed int32, so a larger count would come out wrong after the cast.
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw ArgumentOutOfRangeException("A JSON container has too many children for the binary node form.");
  }
  AppendLittleEndian(output, static_cast<std::int32_t>(count));
}

void AppendString(std::vector<std::uint8_t>& output, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw ArgumentOutOfRangeException("A JSON text is too long for the binary node form.");
  }
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    // The cast keeps the low seven bits plus the continuation bit: 300 is 0x12C, so this writes
    // AC, and the shift leaves 2 for the last byte.
    output.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  output.push_back(static_cast<std::uint8_t>(length));
  output.insert(output.end(), text.begin(), text.end());
}

void AppendLeaf(std::vector<std::uint8_t>& output, const std::string& text) {
  // Float and double texts depend on the current culture, so the reader must run under the same
  // one to give back the same text.
  const Culture& culture = Culture::Current();
  // Converting back and comparing keeps the spelling: "007" can at best parse as 7, which prints
  // as "7", so it is not stored as an integer.
  if (const auto integer = ParseInt32(text); integer && std::to_string(*integer) == text) {
    output.push_back(BinaryJsonTag::Int32);
    AppendLittleEndian(output, *integer);
  } else if (const auto single = ParseFloat(text, culture); single && GeneralText(*single, culture) == text) {
    output.push_back(BinaryJsonTag::Float);
    AppendLittleEndian(output, *single);
  } else if (const auto number = ParseDouble(text, culture); number && GeneralText(*number, culture) == text) {
    output.push_back(BinaryJsonTag::Double);
    AppendLittleEndian(output, *number);
  } else if (text == "true" || text == "false") {
    output.push_back(BinaryJsonTag::Boolean);
    output.push_back(text == "true" ? 1 : 0);
  } else {
    output.push_back(BinaryJsonTag::Text);
    AppendString(output, text);
  }
}

void AppendNode(std::vector<std::uint8_t>& output, const JsonNode& node) {
  switch (node.GetKind()) {
    case JsonNode::Kind::Array:
      output.push_back(BinaryJsonTag::Array);
      AppendCount(output, node.Count());
      for (const JsonNode& element : node.Children()) AppendNode(output, element);
      break;
    case JsonNode::Kind::Object:
      output.push_back(BinaryJsonTag::Object);
      AppendCount(output, node.Count());
      // Keys() and Children() run in parallel, so index i pairs a member's key with its value.
      for (std::size_t i = 0; i < node.Count(); ++i) {
        AppendString(output, node.Keys()[i]);
        AppendNode(output, node.Children()[i]);
      }
      break;
    case JsonNode::Kind::Text:
      AppendLeaf(output, node.Text());
      break;
  }
}

}  // namespace

std::vector<std::uint8_t> BinaryJsonWriter::Write(const JsonNode& root) {
  std::vector<std::uint8_t> output;
  Write(root, output);
  return output;
}

void BinaryJsonWriter::Write(const JsonNode& root, std::vector<std::uint8_t>& output) { AppendNode(output, root); }

}  // namespace platform
