/*
 * Turns CSV text into rows of texts by key and answers lookups in the current language. Load
 * parses the whole text before it assigns the table, then resolves the language to a column that
 * Get uses for its lookups. A language may be set before there is a table: its name is kept and
 * matched when Load runs. Load and SetLanguage both move the revision on.
 */
#include "platform/ui/LocalizationTable.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Context.h"
#include "platform/prefs/Prefs.h"
#include "platform/system/RegularFile.h"
#include "platform/text/CsvReader.h"

namespace platform {
namespace {

// The is_transparent mark, together with std::equal_to<> in the map, lets Get look up a
// string_view without building a std::string for it.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
};

struct Table {
  std::vector<std::string> languages;
  // Key to its texts in the order of the languages; a row may hold fewer, the rest are empty.
  std::unordered_map<std::string, std::vector<std::string>, KeyHash, std::equal_to<>> rows;
};

[[noreturn]] void Malformed(int line, const std::string& reason) {
  throw FormatException("Localization table, line " + std::to_string(line) + ": " + reason + ".");
}

Table Parse(std::string_view csv) {
  if (csv.size() > LocalizationTable::MaxLength) {
    throw FormatException("Localization table: larger than " + RegularFile::LengthText(LocalizationTable::MaxLength) +
                          ".");
  }
  std::vector<CsvRecord> records;
  try {
    records = CsvReader::Read(csv);
  } catch (const FormatException& error) {
    throw FormatException(std::string("Localization table: ") + error.what());
  }
  if (records.empty()) Malformed(1, "there is no header");
  Table table;
  const CsvRecord& header = records.front();
  // The first header cell heads the key column and is left out: "KEY,English,Russian" gives two
  // languages, English at column 0 and Russian at column 1.
  table.languages.assign(header.cells.begin() + 1, header.cells.end());
  if (table.languages.empty()) Malformed(header.line, "the header names no language");
  for (auto record = records.begin() + 1; record != records.end(); ++record) {
    std::vector<std::string>& cells = record->cells;
    if (cells.size() > header.cells.size()) {
      Malformed(record->line, "the row has " + std::to_string(cells.size()) + " cells, the header " +
                                  std::to_string(header.cells.size()));
    }
    // Blank rows, such as a line of bare commas, are passed over before the key is checked;
    // otherwise they would be refused for having no key.
    if (std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); })) continue;
    if (cells.front().empty()) Malformed(record->line, "the row has no key");
    // A short row keeps only its own cells, so that memory follows the text however wide the
    // header is.
    std::string key = std::move(cells.front());
    // With the key gone, a text's index equals its language's index in `languages`. A key that
    // occurs twice keeps the texts of its last row.
    cells.erase(cells.begin());
    table.rows.insert_or_assign(std::move(key), std::move(cells));
  }
  return table;
}

// The column of the current language, the first one when the table has none of that name.
std::size_t ColumnOf(const Table& table, std::string_view language) {
  const auto found = std::find(table.languages.begin(), table.languages.end(), language);
  return found == table.languages.end() ? 0 : static_cast<std::size_t>(found - table.languages.begin());
}

}  // namespace

struct LocalizationTable::State {
  std::optional<Table> table;
  std::string language;
  std::size_t column = 0;
  std::uint64_t revision = 0;
};

LocalizationTable::LocalizationTable(Context& context)
    : _prefs(context.Get<Prefs>()), _state(std::make_unique<State>()) {}

LocalizationTable::~LocalizationTable() = default;

void LocalizationTable::Load(std::string_view csv) {
  State& state = *_state;
  state.table = Parse(csv);
  // Only an unset language takes the name of the first column, and that choice is not written to
  // the preferences. A name set earlier stays, even if this table lacks it.
  if (state.language.empty()) state.language = state.table->languages.front();
  state.column = ColumnOf(*state.table, state.language);
  ++state.revision;
}

bool LocalizationTable::IsLoaded() const noexcept { return _state->table.has_value(); }

const std::vector<std::string>& LocalizationTable::Languages() const noexcept {
  static const std::vector<std::string> none;
  const State& state = *_state;
  return state.table ? state.table->languages : none;
}

const std::string& LocalizationTable::Language() const noexcept { return _state->language; }

void LocalizationTable::SetLanguage(std::string_view name) {
  State& state = *_state;
  state.language = name;
  if (state.table) {
    state.column = ColumnOf(*state.table, name);
    // ColumnOf gives 0 both for the first language and for an unknown name, so only comparing the
    // names tells the two apart.
    if (state.table->languages[state.column] != name) {
      Log::Warning("The localization table has no language \"" + std::string(name) + "\"; its texts are shown in " +
                   state.table->languages.front() + ".");
    }
  }
  _prefs.SetString(LanguagePreference, name);
  ++state.revision;
}

std::optional<std::string> LocalizationTable::Get(std::string_view key) const {
  const State& state = *_state;
  if (!state.table) {
    Log::Error("No localization table is loaded; \"" + std::string(key) + "\" has no text.");
    return std::nullopt;
  }
  const auto row = state.table->rows.find(key);
  if (row == state.table->rows.end()) return std::string(key);
  const std::vector<std::string>& texts = row->second;
  // The row may be shorter than the column: with English and Russian, the row "OK,Yes" holds one
  // text, so column 1 is past its end and "Yes" is returned. A row with a key alone gives an empty
  // text.
  if (state.column < texts.size() && !texts[state.column].empty()) return texts[state.column];
  return texts.empty() ? std::string() : texts.front();
}

std::uint64_t LocalizationTable::Revision() const noexcept { return _state->revision; }

}  // namespace platform
