#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Context;
class Prefs;

// The UI toolkit's texts in several languages, one table for the whole process (in its
// context), loaded from CSV (see CsvReader): the header holds the key column and then one
// column per language, named ("KEY,English,Russian"); every further row holds a key and its
// texts in that order. A row with fewer cells than the header reads the missing ones as empty.
class LocalizationTable {
 public:
  // The preference under which the current language is recorded.
  static constexpr std::string_view LanguagePreference = "Language";

  // Records the language in the preferences of `context`.
  explicit LocalizationTable(Context& context);
  ~LocalizationTable();

  // Far more than the game's tables, however many languages they gain; memory stays in
  // proportion to the text below it.
  static constexpr std::size_t MaxLength = std::size_t{1} << 20;

  // Replaces the whole table. A text longer than MaxLength throws FormatException. A malformed
  // table (a quoted cell not closed, a row with more cells than the header, a header without
  // languages, a row without a key) throws FormatException naming the line, and the table in use
  // stays as it was.
  void Load(std::string_view csv);
  bool IsLoaded() const noexcept;
  const std::vector<std::string>& Languages() const noexcept;

  // The language set last; before any, the first language of the table.
  const std::string& Language() const noexcept;
  // Sets the current language by its column name and records it in the preferences. A name
  // that no column has is kept (and warned about); lookups then use the first language.
  void SetLanguage(std::string_view name);

  // The text of `key` in the current language; when that is empty, the text of the first
  // language; when no row has the key, the key itself. Nothing when no table is loaded (an
  // error in the log).
  std::optional<std::string> Get(std::string_view key) const;

  // Moves on whenever the table or the language changes: localized labels refresh by it.
  std::uint64_t Revision() const noexcept;

 private:
  struct State;

  Prefs& _prefs;
  const std::unique_ptr<State> _state;
};

}  // namespace platform
