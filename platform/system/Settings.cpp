#include "platform/system/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/system/Application.h"

namespace platform {

struct Settings::Document {
  nlohmann::json values = nlohmann::json::object();
  std::string origin;
};

namespace {

void ReportWrongType(const std::string& origin, std::string_view name, std::string_view expected) {
  Log::Warning("The setting " + std::string(name) + " in " + origin + " is not " + std::string(expected) +
               "; its default is used.");
}

}  // namespace

Settings Settings::Defaults() { return Settings(std::make_shared<const Document>()); }

const Settings& Settings::Current() {
  static const Settings settings = Read(Application::DataFolder() / FileName);
  return settings;
}

Settings Settings::Read(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return Defaults();
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  if (!stream || stream.bad()) {
    Log::Warning("The settings file " + file.string() + " cannot be read; the defaults are used.");
    return Defaults();
  }
  return Parse(text.str(), file.string());
}

Settings Settings::Parse(std::string_view text, std::string_view origin) {
  auto document = std::make_shared<Document>();
  document->origin = origin;
  try {
    document->values = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message may quote the text near the error, which can be a key.
    const std::size_t end = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n') + 1;
    Log::Warning("The settings file " + std::string(origin) + " is not valid JSON (line " + std::to_string(line) +
                 "); the defaults are used.");
    return Defaults();
  }
  if (!document->values.is_object()) {
    Log::Warning("The settings file " + std::string(origin) + " does not hold a JSON object; the defaults are used.");
    return Defaults();
  }
  return Settings(std::move(document));
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
  const auto found = _document->values.find(name);
  if (found == _document->values.end()) return std::string(fallback);
  if (!found->is_string()) {
    ReportWrongType(_document->origin, name, "a text");
    return std::string(fallback);
  }
  return found->get<std::string>();
}

std::string Settings::Text(std::string_view name, std::string_view fallback,
                           const std::function<bool(std::string_view)>& accept, std::string_view expected) const {
  std::string text = Text(name, fallback);
  if (accept(text)) return text;
  ReportWrongType(_document->origin, name, expected);
  return std::string(fallback);
}

std::vector<std::string> Settings::Texts(std::string_view name, const std::vector<std::string>& fallback) const {
  const auto found = _document->values.find(name);
  if (found == _document->values.end()) return fallback;
  const bool allTexts =
      found->is_array() && std::all_of(found->begin(), found->end(), [](const auto& v) { return v.is_string(); });
  if (!allTexts) {
    ReportWrongType(_document->origin, name, "a list of texts");
    return fallback;
  }
  return found->get<std::vector<std::string>>();
}

std::int64_t Settings::Integer(std::string_view name, std::int64_t fallback) const {
  const auto found = _document->values.find(name);
  if (found == _document->values.end()) return fallback;
  if (!found->is_number_integer() || (found->is_number_unsigned() && found->get<std::uint64_t>() > INT64_MAX)) {
    ReportWrongType(_document->origin, name, "a whole number");
    return fallback;
  }
  return found->get<std::int64_t>();
}

bool Settings::Flag(std::string_view name, bool fallback) const {
  const auto found = _document->values.find(name);
  if (found == _document->values.end()) return fallback;
  if (!found->is_boolean()) {
    ReportWrongType(_document->origin, name, "true or false");
    return fallback;
  }
  return found->get<bool>();
}

}  // namespace platform
