#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The UI toolkit's texts in several languages, one table for the whole process, loaded from
// CSV (see CsvReader): the header holds the key column and then one column per language, named
// ("KEY,English,Russian"); every further row holds a key and its texts in that order. A row
// with fewer cells than the header reads the missing ones as empty.
class LocalizationTable {
 public:
  // The preference under which the current language is recorded.
  static constexpr std::string_view LanguagePreference = "Language";

  // Replaces the whole table. A malformed table (a quoted cell not closed, a row with more
  // cells than the header, a header without languages, a row without a key) throws
  // FormatException naming the line, and the table in use stays as it was.
  static void Load(std::string_view csv);
  static bool IsLoaded() noexcept;
  static const std::vector<std::string>& Languages() noexcept;

  // The language set last; before any, the first language of the table.
  static const std::string& Language() noexcept;
  // Sets the current language by its column name and records it in the preferences. A name
  // that no column has is kept (and warned about); lookups then use the first language.
  static void SetLanguage(std::string_view name);

  // The text of `key` in the current language; when that is empty, the text of the first
  // language; when no row has the key, the key itself. Nothing when no table is loaded (an
  // error in the log).
  static std::optional<std::string> Get(std::string_view key);

  // Moves on whenever the table or the language changes: localized labels refresh by it.
  static std::uint64_t Revision() noexcept;
};

}  // namespace platform
