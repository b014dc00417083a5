#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Values that override compiled-in defaults, from `settings.json` in the data folder: one JSON
// object whose members are the settings by name. A missing file means every default; a file
// that cannot be read, is larger than MaxFileLength or is not a JSON object is reported in the
// log (with the line of a syntax error) and every default is used. A setting of the wrong type
// is reported by name and its default used. Values are never written to the log: they may be
// keys or ids. The game reads them once, at start-up, into its context.
class Settings {
 public:
  static constexpr std::string_view FileName = "settings.json";
  static constexpr std::size_t MaxFileLength = std::size_t{1} << 20;

  // Every default.
  Settings();

  // Reads FileName in `folder`. The game does this once, at start-up, so that a broken file is
  // reported when the game starts.
  static Settings Load(const std::filesystem::path& folder);

  static Settings Read(const std::filesystem::path& file);
  // `origin` names the text in reports.
  static Settings Parse(std::string_view text, std::string_view origin);

  std::string Text(std::string_view name, std::string_view fallback) const;
  // The text `name` if `accept` takes it; otherwise `fallback`, and a warning that the setting
  // is not `expected` (for instance "7 decimal digits").
  std::string Text(std::string_view name, std::string_view fallback,
                   const std::function<bool(std::string_view)>& accept, std::string_view expected) const;
  std::vector<std::string> Texts(std::string_view name, const std::vector<std::string>& fallback) const;
  std::int64_t Integer(std::string_view name, std::int64_t fallback) const;
  // true or false.
  bool Flag(std::string_view name, bool fallback) const;

 private:
  struct Document;
  explicit Settings(std::shared_ptr<const Document> document) : _document(std::move(document)) {}

  std::shared_ptr<const Document> _document;
};

}  // namespace platform
