/*
 * Decodes the tagged binary form into a JsonNode tree. A NodeReader walks the bytes with a single
 * offset that only moves forward, and ReadNode chooses the payload by tag, calling itself for
 * children. Every read passes through Require before it touches the bytes, so input that is cut
 * short ends in an exception. Numbers become text here, since JsonNode leaves hold nothing else.
 */
#include "platform/json/BinaryJsonReader.h"

#include <cstring>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/json/BinaryJsonTag.h"
#include "platform/text/NumberText.h"

namespace platform {
namespace {

class NodeReader {
 public:
  explicit NodeReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  JsonNode ReadNode(int depth) {
    // The root is level 1, so level 256 is still read and level 257 is refused, which bounds the
    // recursion.
    if (depth > BinaryJsonReader::MaxDepth) {
      throw FormatException("The binary JSON nests deeper than " + std::to_string(BinaryJsonReader::MaxDepth) +
                            " levels.");
    }
    // Kept because ReadByte moves the offset past the tag, and the error names the tag's own
    // position.
    const std::size_t tagOffset = _offset;
    const std::uint8_t tag = ReadByte();
    switch (tag) {
      case BinaryJsonTag::Array: {
        JsonNode array = JsonNode::MakeArray();
        for (std::int32_t i = 0, count = Read<std::int32_t>(); i < count; ++i) array.Add(ReadNode(depth + 1));
        return array;
      }
      case BinaryJsonTag::Object: {
        JsonNode object = JsonNode::MakeObject();
        for (std::int32_t i = 0, count = Read<std::int32_t>(); i < count; ++i) {
          // Read in its own statement: the order in which a call's arguments are evaluated is
          // unspecified, and the key's bytes come before the value's.
          std::string key = ReadString();
          object.Set(std::move(key), ReadNode(depth + 1));
        }
        return object;
      }
      case BinaryJsonTag::Text:
        return JsonNode(ReadString());
      case BinaryJsonTag::Int32:
        return JsonNode(std::to_string(Read<std::int32_t>()));
      case BinaryJsonTag::Double:
        return JsonNode(GeneralText(Read<double>(), Culture::Current()));
      case BinaryJsonTag::Boolean:
        return JsonNode(ReadByte() != 0 ? "true" : "false");
      case BinaryJsonTag::Float:
        return JsonNode(GeneralText(Read<float>(), Culture::Current()));
      default:
        throw FormatException("Unknown node tag " + std::to_string(tag) + " at byte " + std::to_string(tagOffset) +
                              " of the binary JSON.");
    }
  }

 private:
  void Require(std::size_t count) const {
    // The subtraction cannot wrap, as `_offset` never passes the size, whereas adding `count` to
    // the offset could overflow.
    if (_bytes.size() - _offset < count) {
      throw EndOfStreamException("The binary JSON ends inside a node: " + std::to_string(count) +
                                 " more bytes needed at byte " + std::to_string(_offset) + " of " +
                                 std::to_string(_bytes.size()) + ".");
    }
  }

  std::uint8_t ReadByte() {
    Require(1);
    return _bytes[_offset++];
  }

  template <class Number>
  Number Read() {
    Require(sizeof(Number));
    Number value;
    // Copied bytewise because the number may lie at an unaligned address.
    std::memcpy(&value, _bytes.data() + _offset, sizeof(Number));
    _offset += sizeof(Number);
    return value;
  }

  // A byte count in 7-bit groups, at most five of them, within the int32 range.
  std::size_t ReadLength() {
    // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t byte = ReadByte();
      length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) {
        // Leaves the loop for the throw below, which a fifth byte with its top bit set also
        // reaches.
        if (length > 0x7FFFFFFF) break;
        return static_cast<std::size_t>(length);
      }
    }
    throw FormatException("A string length in the binary JSON is malformed (before byte " + std::to_string(_offset) +
                          ").");
  }

  std::string ReadString() {
    const std::size_t length = ReadLength();
    Require(length);
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _offset), length);
    _offset += length;
    return text;
  }

  std::span<const std::uint8_t> _bytes;
  std::size_t _offset = 0;
};

}  // namespace

JsonNode BinaryJsonReader::Read(std::span<const std::uint8_t> bytes) { return NodeReader(bytes).ReadNode(1); }

}  // namespace platform
