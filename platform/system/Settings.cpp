#include "platform/system/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/base/Log.h"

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

void ReportUnusable(std::string_view origin, const std::string& reason) {
  Log::Warning("The settings file " + std::string(origin) + " " + reason + "; the defaults are used.");
}

}  // namespace

Settings::Settings() : _document(std::make_shared<const Document>()) {}

Settings Settings::Load(const std::filesystem::path& folder) { return Read(folder / FileName); }

Settings Settings::Read(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return Settings();
  std::ifstream stream(file, std::ios::binary);
  // One byte more than allowed tells a file that is too large, whatever kind of file it is.
  std::string text(MaxFileLength + 1, '\0');
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (stream.bad() || (!stream && !stream.eof())) {
    ReportUnusable(file.string(), "cannot be read");
    return Settings();
  }
  text.resize(static_cast<std::size_t>(stream.gcount()));
  return Parse(text, file.string());
}

Settings Settings::Parse(std::string_view text, std::string_view origin) {
  if (text.size() > MaxFileLength) {
    ReportUnusable(origin, "is larger than 1 MiB");
    return Settings();
  }
  auto document = std::make_shared<Document>();
  document->origin = origin;
  try {
    document->values = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message may quote the text near the error, which can be a key.
    const std::size_t end = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n') + 1;
    ReportUnusable(origin, "is not valid JSON (line " + std::to_string(line) + ")");
    return Settings();
  } catch (const nlohmann::json::exception&) {
    // A number beyond the range of a double, say; the message would quote it.
    ReportUnusable(origin, "holds a value that cannot be read");
    return Settings();
  }
  if (!document->values.is_object()) {
    ReportUnusable(origin, "does not hold a JSON object");
    return Settings();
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
