/*
 * Writes a JsonNode tree as JSON text and parses such text back, with nlohmann's library doing the
 * escaping and the tokenising. Parse hands the library's SAX parser a NodeBuilder, whose callbacks
 * keep a stack of the containers still open; a finished value goes into the top one, or becomes
 * the root when the stack is empty. Failures leave through exceptions, so the callbacks that
 * return give true and the parser's own result goes unused.
 */
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Writes everything on one line with a space after commas and colons, as in {"a": ["1", "2"]}.
void AppendNode(std::string& output, const JsonNode& node) {
  switch (node.GetKind()) {
    case JsonNode::Kind::Text:
      output += JsonText::Quote(node.Text());
      return;
    case JsonNode::Kind::Array:
      output += '[';
      for (std::size_t i = 0; i < node.Count(); ++i) {
        if (i > 0) output += ", ";
        AppendNode(output, node.Children()[i]);
      }
      output += ']';
      return;
    case JsonNode::Kind::Object:
      output += '{';
      for (std::size_t i = 0; i < node.Count(); ++i) {
        if (i > 0) output += ", ";
        output += JsonText::Quote(node.Keys()[i]);
        output += ": ";
        AppendNode(output, node.Children()[i]);
      }
      output += '}';
      return;
  }
}

// Builds the nodes while nlohmann's parser reads the text, so that no second copy of the
// document is made, nesting too deep stops the reading at once and the path of a failure is
// written only when there is one.
class NodeBuilder {
 public:
  explicit NodeBuilder(std::string_view text) : _text(text) {}

  bool null() { return NotAText("null"); }
  bool boolean(bool) { return NotAText("a boolean"); }
  bool number_integer(Json::number_integer_t) { return NotAText("a number"); }
  bool number_unsigned(Json::number_unsigned_t) { return NotAText("a number"); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return NotAText("a number"); }
  bool binary(Json::binary_t&) { return NotAText("binary data"); }
  bool string(Json::string_t& text) {
    CheckDepth();
    Place(JsonNode(std::move(text)));
    return true;
  }
  bool start_object(std::size_t) {
    CheckDepth();
    _open.push_back({JsonNode::MakeObject(), {}});
    return true;
  }
  // The key waits here until its value is complete; Place then moves it into the parent object.
  bool key(Json::string_t& key) {
    _open.back().key = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) {
    CheckDepth();
    _open.push_back({JsonNode::MakeArray(), {}});
    return true;
  }
  bool end_array() { return Close(); }
  [[noreturn]] bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    const std::size_t end = std::min<std::size_t>(position > 0 ? position - 1 : 0, _text.size());
    const std::string_view before = _text.substr(0, end);
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = end - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    std::string reason = error.what();
    // nlohmann's text is "[json.exception.parse_error.101] parse error at line L, column C: reason".
    if (const std::size_t colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    throw FormatException("The JSON has an error at line " + std::to_string(line) + ", column " +
                          std::to_string(column) + ": " + reason);
  }

  JsonNode TakeRoot() { return std::move(_root); }

 private:
  struct Open {
    JsonNode node;
    // The key of the member being read, for objects.
    std::string key;
  };

  // Where the next value goes: "/a/0" for the first element of member "a".
  std::string PathHere() const {
    std::string path;
    // For an array, the number of elements stored so far is the index of the one being read.
    for (const Open& open : _open) path += "/" + (open.node.IsArray() ? std::to_string(open.node.Count()) : open.key);
    return path.empty() ? "/" : path;
  }
  void CheckDepth() const {
    // The value about to start lies one level below the open containers, and a string counts as a
    // level too: with MaxDepth containers open, even a leaf is refused.
    if (static_cast<int>(_open.size()) >= JsonText::MaxDepth) {
      throw FormatException("The JSON nests deeper than " + std::to_string(JsonText::MaxDepth) + " levels at " +
                            PathHere() + ".");
    }
  }
  [[noreturn]] bool NotAText(const std::string& what) const {
    throw FormatException("The JSON value at " + PathHere() + " is " + what + "; every leaf must be a string.");
  }
  void Place(JsonNode node) {
    if (_open.empty()) {
      _root = std::move(node);
    } else if (Open& parent = _open.back(); parent.node.IsArray()) {
      parent.node.Add(std::move(node));
    } else {
      parent.node.Set(std::move(parent.key), std::move(node));
    }
  }
  bool Close() {
    // The container comes off the stack before Place runs, so that Place finds its parent on top
    // and not the container itself.
    JsonNode node = std::move(_open.back().node);
    _open.pop_back();
    Place(std::move(node));
    return true;
  }

  // A view of the caller's text, needed to work out the line and column of an error.
  std::string_view _text;
  std::vector<Open> _open;
  JsonNode _root;
};

}  // namespace

std::string JsonText::Write(const JsonNode& node) {
  std::string output;
  AppendNode(output, node);
  return output;
}

std::string JsonText::Quote(std::string_view text) {
  // The arguments ask for compact output with non-ASCII characters kept as they are, and for
  // invalid UTF-8 to become U+FFFD where the default handler would throw.
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonNode JsonText::Parse(std::string_view text) {
  NodeBuilder builder(text);
  Json::sax_parse(text.begin(), text.end(), &builder);
  return builder.TakeRoot();
}

}  // namespace platform
