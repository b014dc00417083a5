#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/SettingRow.h"

namespace platform {

// Values that override compiled-in defaults, from `settings.json` in the data folder: one JSON
// object whose members are the settings by name. A missing file means every default; a file
// that cannot be read, is larger than MaxFileLength or is not a JSON object is reported in the
// log (with the line of a syntax error) and every default is used. Each setting is read
// through its row of a floor's table (SettingRow). Values are never written to the log: they
// may be keys or ids. The game reads them once, at start-up, into its context.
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

  // The value of the setting of `row`, which must be of the kind read: the file's value, or
  // the row's default when the file has none. A value of another kind, or one that the row's
  // check refuses, is reported by the setting's name (never with the value) and the default
  // used.
  bool Flag(const SettingRow& row) const;
  std::int64_t WholeNumber(const SettingRow& row) const;
  std::string Text(const SettingRow& row) const;
  std::vector<std::string> Texts(const SettingRow& row) const;
  // As Text, but nothing when the row's check refuses the file's text (reported too): for a
  // setting whose default must not stand in for a value that was refused.
  std::optional<std::string> AcceptedText(const SettingRow& row) const;

 private:
  struct Document;
  explicit Settings(std::shared_ptr<const Document> document) : _document(std::move(document)) {}

  std::shared_ptr<const Document> _document;
};

}  // namespace platform
