#include "platform/system/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/system/RegularFile.h"

namespace platform {

// Shared as const between copies of Settings, so copying is cheap and no copy can alter another.
// The values are an object in each document a Settings holds: the default is one, and Parse
// refuses anything else.
struct Settings::Document {
  nlohmann::json values = nlohmann::json::object();
  std::string origin;
};

namespace {

constexpr std::string_view DefaultUsed = "its default is used";

void ReportRefused(const std::string& origin, std::string_view name, std::string_view expected,
                   std::string_view consequence) {
  Log::Warning("The setting " + std::string(name) + " in " + origin + " is not " + std::string(expected) + "; " +
               std::string(consequence) + ".");
}

std::string_view KindText(SettingKind kind) {
  switch (kind) {
    case SettingKind::Flag:
      return "true or false";
    case SettingKind::WholeNumber:
      return "a whole number";
    case SettingKind::Text:
      return "a text";
    case SettingKind::Texts:
      return "a list of texts";
  }
  return "of its kind";
}

// A JSON value as the type of a kind of setting; nothing when it is of another kind.
template <class Value>
std::optional<Value> As(const nlohmann::json& value);

template <>
std::optional<bool> As(const nlohmann::json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

template <>
std::optional<std::int64_t> As(const nlohmann::json& value) {
  if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
    return std::nullopt;
  return value.get<std::int64_t>();
}

template <>
std::optional<std::string> As(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

template <>
std::optional<std::vector<std::string>> As(const nlohmann::json& value) {
  const bool allTexts =
      value.is_array() && std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); });
  if (!allTexts) return std::nullopt;
  return value.get<std::vector<std::string>>();
}

// The file's value of `row`'s setting: nothing when the file has none, or one of another kind
// (reported).
template <class Value>
std::optional<Value> Found(const nlohmann::json& values, const std::string& origin, const SettingRow& row) {
  const auto found = values.find(row.name);
  if (found == values.end()) return std::nullopt;
  std::optional<Value> value = As<Value>(*found);
  if (!value) ReportRefused(origin, row.name, KindText(row.kind), DefaultUsed);
  return value;
}

// `value` if the row's check, which takes a `Checked`, accepts it; nothing when it refuses it
// (reported, with `consequence`).
template <class Checked, class Value>
std::optional<Value> Accepted(std::optional<Value> value, const std::string& origin, const SettingRow& row,
                              std::string_view consequence) {
  if (!value) return value;
  const auto& check = std::get<SettingCheck<Checked>>(row.check);
  if (check.accepts(*value)) return value;
  ReportRefused(origin, row.name, check.expected, consequence);
  return std::nullopt;
}

// The file's value of `row`'s setting when it is of the row's kind and the row's check, which
// takes a `Checked`, accepts it; else nothing (reported), so that the default is used.
template <class Checked, class Value>
std::optional<Value> Usable(const nlohmann::json& values, const std::string& origin, const SettingRow& row) {
  return Accepted<Checked>(Found<Value>(values, origin, row), origin, row, DefaultUsed);
}

void ReportUnusable(std::string_view origin, const std::string& reason) {
  Log::Warning("The settings file " + std::string(origin) + " " + reason + "; the defaults are used.");
}

}  // namespace

Settings::Settings() : _document(std::make_shared<const Document>()) {}

Settings Settings::Load(const std::filesystem::path& folder) { return Read(folder / FileName); }

Settings Settings::Read(const std::filesystem::path& file) {
  std::optional<std::string> text;
  try {
    text = RegularFile::ReadIfPresent(file, MaxFileLength, "The settings file");
  } catch (const IOException& error) {
    Log::Warning(std::string(error.what()) + " The defaults are used.");
    return Settings();
  }
  return text ? Parse(*text, file.string()) : Settings();
}

Settings Settings::Parse(std::string_view text, std::string_view origin) {
  if (text.size() > MaxFileLength) {
    ReportUnusable(origin, "is larger than 1 MiB");
    return Settings();
  }
  auto document = std::make_shared<Document>();
  document->origin = origin;
  // The parser would stop at a NUL byte and take what follows it for the end of the text.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n') + 1;
    ReportUnusable(origin, "is not valid JSON (a NUL byte on line " + std::to_string(line) + ")");
    return Settings();
  }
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

bool Settings::Flag(const SettingRow& row) const {
  return Found<bool>(_document->values, _document->origin, row).value_or(std::get<bool>(row.fallback));
}

std::int64_t Settings::WholeNumber(const SettingRow& row) const {
  return Usable<std::int64_t, std::int64_t>(_document->values, _document->origin, row)
      .value_or(std::get<std::int64_t>(row.fallback));
}

std::string Settings::Text(const SettingRow& row) const {
  return Usable<std::string_view, std::string>(_document->values, _document->origin, row)
      .value_or(std::string(std::get<std::string_view>(row.fallback)));
}

std::vector<std::string> Settings::Texts(const SettingRow& row) const {
  const auto fallback = std::get<std::span<const std::string_view>>(row.fallback);
  return Usable<std::span<const std::string>, std::vector<std::string>>(_document->values, _document->origin, row)
      .value_or(std::vector<std::string>(fallback.begin(), fallback.end()));
}

std::optional<std::string> Settings::AcceptedText(const SettingRow& row) const {
  std::string text = Found<std::string>(_document->values, _document->origin, row)
                         .value_or(std::string(std::get<std::string_view>(row.fallback)));
  return Accepted<std::string_view>(std::optional(std::move(text)), _document->origin, row, "it is not used");
}

}  // namespace platform
