#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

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

JsonNode ToNode(const Json& value, const std::string& path, int depth) {
  if (depth > JsonText::MaxDepth) {
    throw FormatException("The JSON nests deeper than " + std::to_string(JsonText::MaxDepth) + " levels at " + path +
                          ".");
  }
  if (value.is_string()) return JsonNode(value.get<std::string>());
  if (value.is_array()) {
    JsonNode array = JsonNode::MakeArray();
    for (std::size_t i = 0; i < value.size(); ++i)
      array.Add(ToNode(value[i], path + "/" + std::to_string(i), depth + 1));
    return array;
  }
  if (value.is_object()) {
    JsonNode object = JsonNode::MakeObject();
    for (const auto& [key, member] : value.items()) object.Set(key, ToNode(member, path + "/" + key, depth + 1));
    return object;
  }
  throw FormatException("The JSON value at " + (path.empty() ? std::string("/") : path) + " is " +
                        (value.is_null() ? std::string("null") : "a " + std::string(value.type_name())) +
                        "; every leaf must be a string.");
}

}  // namespace

std::string JsonText::Write(const JsonNode& node) {
  std::string output;
  AppendNode(output, node);
  return output;
}

std::string JsonText::Quote(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

JsonNode JsonText::Parse(std::string_view text) {
  Json document;
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    const std::size_t end = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, end);
    const std::size_t line = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = end - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    std::string reason = error.what();
    // nlohmann's text is "[json.exception.parse_error.101] parse error at line L, column C: reason".
    if (const std::size_t colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    throw FormatException("The JSON has an error at line " + std::to_string(line) + ", column " +
                          std::to_string(column) + ": " + reason);
  }
  return ToNode(document, "", 1);
}

}  // namespace platform
