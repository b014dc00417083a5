#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// One node of a JSON document whose leaves are all texts: an array, an object whose members
// keep the order in which they were added, or a text leaf.
class JsonNode {
 public:
  enum class Kind { Array, Object, Text };

  // A text leaf.
  explicit JsonNode(std::string text = {}) : _kind(Kind::Text), _text(std::move(text)) {}
  static JsonNode MakeArray() { return JsonNode(Kind::Array); }
  static JsonNode MakeObject() { return JsonNode(Kind::Object); }

  Kind GetKind() const noexcept { return _kind; }
  bool IsArray() const noexcept { return _kind == Kind::Array; }
  bool IsObject() const noexcept { return _kind == Kind::Object; }
  bool IsText() const noexcept { return _kind == Kind::Text; }

  // The text of a leaf; InvalidOperationException for an array or object.
  const std::string& Text() const;

  // The elements of an array or the member values of an object, in order; none for a leaf.
  const std::vector<JsonNode>& Children() const noexcept { return _children; }
  std::size_t Count() const noexcept { return _children.size(); }
  // Child `index`, or nullptr beyond the last.
  const JsonNode* At(std::size_t index) const noexcept {
    return index < _children.size() ? &_children[index] : nullptr;
  }
  // The value of an object's member `key`, or nullptr (always for an array or leaf).
  const JsonNode* Find(std::string_view key) const;
  // An object's keys, in the order of Children().
  const std::vector<std::string>& Keys() const noexcept { return _keys; }

  // Appends to an array; returns the stored element. InvalidOperationException for others.
  JsonNode& Add(JsonNode element);
  // Adds a member to an object, or gives an existing key the new value in its old place. An
  // empty key is replaced by a new unique one. Returns the stored value.
  // InvalidOperationException for an array or leaf.
  JsonNode& Set(std::string key, JsonNode value);

  friend bool operator==(const JsonNode& a, const JsonNode& b) {
    return a._kind == b._kind && a._text == b._text && a._keys == b._keys && a._children == b._children;
  }

 private:
  explicit JsonNode(Kind kind) : _kind(kind) {}

  Kind _kind;
  std::string _text;
  std::vector<JsonNode> _children;
  std::vector<std::string> _keys;
  // Key to position in _children, for objects.
  std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace platform
