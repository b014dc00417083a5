/*
 * Keeps an object's members in two parallel vectors, keys and values, with a hash index from key
 * to position for lookup.
 */
#include "platform/json/JsonNode.h"

#include "platform/base/Exceptions.h"
#include "platform/crypto/Uuid.h"

namespace platform {

const std::string& JsonNode::Text() const {
  if (_kind != Kind::Text) throw InvalidOperationException("A JSON array or object has no text of its own.");
  return _text;
}

const JsonNode* JsonNode::Find(std::string_view key) const {
  if (_kind != Kind::Object) return nullptr;
  const auto found = _index.find(std::string(key));
  return found == _index.end() ? nullptr : &_children[found->second];
}

JsonNode& JsonNode::Add(JsonNode element) {
  if (_kind != Kind::Array) throw InvalidOperationException("Only a JSON array takes elements.");
  // The reference holds only until the next Add or Set, as growing the vector may move its
  // elements.
  return _children.emplace_back(std::move(element));
}

JsonNode& JsonNode::Set(std::string key, JsonNode value) {
  if (_kind != Kind::Object) throw InvalidOperationException("Only a JSON object takes members.");
  if (key.empty()) key = Uuid::NewText();
  // The index gets a copy of the key, which is still needed below. After "a" and "b", setting "a"
  // again finds position 0 and keeps the order.
  const auto [position, added] = _index.try_emplace(key, _children.size());
  if (!added) return _children[position->second] = std::move(value);
  _keys.push_back(std::move(key));
  return _children.emplace_back(std::move(value));
}

}  // namespace platform
