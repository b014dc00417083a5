// The three floors' tables of settings, and the README's list of them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/runtime/CommonSettingTable.h"
#include "game/services/GameSettingTable.h"
#include "platform/json/JsonText.h"
#include "platform/system/PlatformSettingTable.h"
#include "platform/text/WhiteSpace.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::SettingKind;
using platform::SettingRow;

// Joins the rows in the order platform, common, game. A name that two tables share stays in twice,
// which the test of distinct names relies on.
std::vector<SettingRow> EveryRow() {
  std::vector<SettingRow> rows;
  for (const auto& table :
       {platform::PlatformSettingTable::Rows(), common::CommonSettingTable::Rows(), game::GameSettingTable::Rows()})
    rows.insert(rows.end(), table.begin(), table.end());
  return rows;
}

// The words must equal the README's kind cell letter for letter, since the test compares the two
// strings whole.
std::string KindName(SettingKind kind) {
  switch (kind) {
    case SettingKind::Flag:
      return "flag";
    case SettingKind::WholeNumber:
      return "whole number";
    case SettingKind::Text:
      return "text";
    case SettingKind::Texts:
      return "list of texts";
  }
  return "?";
}

// A row's default as settings.json writes it.
std::string DefaultText(const SettingRow& row) {
  // Each std::get throws if the row's default is not of the type its kind calls for, so a
  // mismatched row fails the test instead of giving a wrong text.
  switch (row.kind) {
    case SettingKind::Flag:
      return std::get<bool>(row.fallback) ? "true" : "false";
    case SettingKind::WholeNumber:
      return std::to_string(std::get<std::int64_t>(row.fallback));
    case SettingKind::Text:
      return platform::JsonText::Quote(std::get<std::string_view>(row.fallback));
    case SettingKind::Texts: {
      // The opening bracket makes the size 1, so the first text gets no comma and each later one
      // does. An empty list comes out as [].
      std::string list = "[";
      for (const std::string_view text : std::get<std::span<const std::string_view>>(row.fallback))
        list += (list.size() > 1 ? ", " : "") + platform::JsonText::Quote(text);
      return list + "]";
    }
  }
  return "?";
}

// A cell that is one code span, without its back-quotes.
std::string Code(const std::string& cell) {
  // The size check keeps a lone back-quote from counting as both ends, and front() from being
  // called on an empty cell. A cell of `30` gives 30.
  if (cell.size() >= 2 && cell.front() == '`' && cell.back() == '`') return cell.substr(1, cell.size() - 2);
  return cell;
}

// A setting listed twice has one entry: the later row overwrites kind and fallback, and times
// becomes 2.
struct ListedSetting {
  std::string kind;
  std::string fallback;
  int times = 0;
};

constexpr std::string_view ListHeader = "| setting | kind | default | what it does |";

// The README's list of settings by name: the rows of the table under ListHeader.
std::map<std::string, ListedSetting> ReadmeSettings(const std::string& readme) {
  std::map<std::string, ListedSetting> listed;
  std::istringstream lines(readme);
  std::string line;
  // Without the header this reads to the end of the text, the reads below fail as well, and the
  // map stays empty, which the caller asserts against.
  while (std::getline(lines, line) && line != ListHeader) {
  }
  std::getline(lines, line);  // the header's rule
  while (std::getline(lines, line) && line.starts_with("|")) {
    std::vector<std::string> cells;
    // Dropping the leading bar avoids an empty first cell. A row "| a | flag | `true` | help |"
    // then splits into four: the closing bar ends the fourth and starts no fifth. A bar inside a
    // cell would split it and is reported below.
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.emplace_back(platform::TrimWhiteSpace(cell));
    if (cells.size() != 4) {
      ADD_FAILURE() << "the README's list of settings has a row of " << cells.size() << " cells: " << line;
      continue;
    }
    ListedSetting& setting = listed[Code(cells[0])];
    setting.kind = cells[1];
    setting.fallback = Code(cells[2]);
    ++setting.times;
  }
  return listed;
}

TEST(SettingTables, TheReadmeListsEverySettingOfTheThreeTablesWithItsKindAndDefault) {
  const std::map<std::string, ListedSetting> listed = ReadmeSettings(gptest::ReadFileBytes(GP_SOURCE_DIR "/README.md"));
  // Stops here, as an empty list would otherwise report every setting as missing.
  ASSERT_FALSE(listed.empty()) << "the README has no table headed " << ListHeader;
  std::set<std::string> inTables;
  for (const SettingRow& row : EveryRow()) {
    const std::string name(row.name);
    // Recorded before the lookup, so that inTables is complete for the reverse check after the
    // loop, whatever the README lacks.
    inTables.insert(name);
    const auto found = listed.find(name);
    if (found == listed.end()) {
      ADD_FAILURE() << "the README does not list the setting " << name;
      continue;
    }
    EXPECT_EQ(found->second.kind, KindName(row.kind)) << "the kind of " << name;
    EXPECT_EQ(found->second.fallback, DefaultText(row)) << "the default of " << name;
    EXPECT_EQ(found->second.times, 1) << "the README lists " << name << " more than once";
  }
  // The other direction: a setting taken out of the tables must leave the README too.
  for (const auto& [name, setting] : listed)
    EXPECT_TRUE(inTables.contains(name)) << "the README lists the setting " << name << ", which no table has";
}

TEST(SettingTables, NamesAreDistinctAndEveryDefaultIsOfItsKindAndPassesItsCheck) {
  std::set<std::string_view> names;
  for (const SettingRow& row : EveryRow()) {
    SCOPED_TRACE(row.name);
    // insert() gives false in second when the name is already there, within one table or across
    // two.
    EXPECT_TRUE(names.insert(row.name).second) << "a second row of the name";
    EXPECT_FALSE(row.help.empty());
    switch (row.kind) {
      case SettingKind::Flag:
        EXPECT_TRUE(std::holds_alternative<bool>(row.fallback));
        EXPECT_TRUE(std::holds_alternative<std::monostate>(row.check));
        break;
      case SettingKind::WholeNumber: {
        // Number, text and list rows must each carry a check of their own type: std::get throws if
        // they do not. Only flags go without one.
        const auto& check = std::get<platform::SettingCheck<std::int64_t>>(row.check);
        EXPECT_TRUE(check.accepts(std::get<std::int64_t>(row.fallback)));
        break;
      }
      case SettingKind::Text: {
        const auto& check = std::get<platform::SettingCheck<std::string_view>>(row.check);
        EXPECT_TRUE(check.accepts(std::get<std::string_view>(row.fallback)));
        break;
      }
      case SettingKind::Texts: {
        const auto& check = std::get<platform::SettingCheck<std::span<const std::string>>>(row.check);
        const auto fallback = std::get<std::span<const std::string_view>>(row.fallback);
        // The check takes owned strings while the default holds views, so the texts are copied
        // into a temporary vector, which lives until the call returns.
        EXPECT_TRUE(check.accepts(std::vector<std::string>(fallback.begin(), fallback.end())));
        break;
      }
    }
  }
}

}  // namespace
