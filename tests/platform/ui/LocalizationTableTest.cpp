/*
 * Checks how CSV text becomes a table of texts per language, how a lookup falls back when a text
 * is missing, and how a localized label follows a change of language. The fixture makes a context
 * for each test, so a table loaded by one test is not there in the next. The label's test uses a
 * headless scene instead, because it needs a game object and a frame to run.
 */
#include "platform/ui/LocalizationTable.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/core/Context.h"
#include "platform/prefs/Prefs.h"
#include "platform/system/ProcessMemory.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::LocalizationTable;

// A table of a context of its own, which records the language in that context's preferences.
struct LocalizationTableTest : testing::Test {
  // Stands before the table, which is taken from it: members are initialized in the order of their
  // declaration.
  platform::Context context;
  LocalizationTable& table = context.Get<LocalizationTable>();
};

// Two rows lack a Russian text in different ways: "Only" has an empty cell, while "Short" ends
// before that column.
constexpr const char* Table =
    "KEY,English,Russian\n"
    "Play,Play,Играть\n"
    "Only,Only English,\n"
    "Short,Short\n"
    "%Item.Hammer%,Hammer,Молоток\n";

TEST_F(LocalizationTableTest, LooksUpWithItsFallbacks) {
  table.Load(Table);
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Russian"}));
  EXPECT_EQ(table.Language(), "English");
  table.SetLanguage("Russian");
  EXPECT_EQ(table.Get("Play"), "Играть");
  EXPECT_EQ(table.Get("%Item.Hammer%"), "Молоток");
  EXPECT_EQ(table.Get("Only"), "Only English");
  EXPECT_EQ(table.Get("Short"), "Short");
  // A key that no row has comes back as its own text.
  EXPECT_EQ(table.Get("Missing key"), "Missing key");
  EXPECT_EQ(context.Get<platform::Prefs>().GetString(LocalizationTable::LanguagePreference), "Russian");
}

TEST_F(LocalizationTableTest, WithoutATableLookupsGiveNothingAndLog) {
  gptest::LogCapture log;
  EXPECT_FALSE(table.IsLoaded());
  // With no table at all the result is empty, unlike a missing key in a loaded table, which gives
  // the key.
  EXPECT_EQ(table.Get("Play"), std::nullopt);
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

TEST_F(LocalizationTableTest, AnUnknownLanguageReadsTheFirstColumn) {
  gptest::LogCapture log;
  table.Load(Table);
  table.SetLanguage("Klingon");
  // The unknown name stays the current language; only the lookup turns to the first column.
  EXPECT_EQ(table.Language(), "Klingon");
  EXPECT_EQ(table.Get("Play"), "Play");
  EXPECT_TRUE(log.Contains("no language \"Klingon\""));
}

TEST_F(LocalizationTableTest, LoadingReplacesTheWholeTableAndKeepsTheLanguage) {
  table.Load(Table);
  table.SetLanguage("Russian");
  table.Load("KEY,Russian,English\nNew,Новый,New\n");
  // Russian moves from column 2 to column 1 here, so the column has to be found again by name: a
  // kept index of 2 would read "New".
  EXPECT_EQ(table.Get("New"), "Новый");
  // The new table has no such key, so this is the key itself and not the old "Играть".
  EXPECT_EQ(table.Get("Play"), "Play");
}

TEST_F(LocalizationTableTest, AMalformedTableFailsNamingTheLineAndChangesNothing) {
  table.Load(Table);
  table.SetLanguage("English");
  const struct {
    std::string csv;
    const char* message;
  } cases[] = {
      {std::string(LocalizationTable::MaxLength + 1, ','), "Localization table: larger than 1 MiB."},
      {"KEY,English\nPlay,Play,Extra\n", "Localization table, line 2: the row has 3 cells, the header 2."},
      {"KEY,English\nA,a\n\"B,b\n", "Localization table: CSV line 3: a quoted cell is not closed."},
      {"KEY\nPlay\n", "Localization table, line 1: the header names no language."},
      {"", "Localization table, line 1: there is no header."},
      {"KEY,English\nA,a\n,orphan\n", "Localization table, line 3: the row has no key."},
  };
  for (const auto& c : cases) {
    try {
      table.Load(c.csv);
      // Reached only when the load did not throw; the cut to 40 characters keeps the case of over
      // a megabyte out of the output.
      ADD_FAILURE() << c.csv.substr(0, 40);
    } catch (const platform::FormatException& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(table.Get("Play"), "Play");
  // The failed tables name at most one language, so two languages show that the first table still
  // stands.
  EXPECT_EQ(table.Languages().size(), 2u);
}

// 10 000 languages over 1 000 rows of one text each: rows padded out to the header's width
// would hold ten million texts.
TEST_F(LocalizationTableTest, AWideHeaderTakesMemoryInProportionToTheText) {
  std::string csv = "KEY";
  // Counting from 1 gives 9,999 columns named "L", and "Last" makes the ten thousandth.
  for (int language = 1; language < 10000; ++language) csv += ",L";
  csv += ",Last\n";
  for (int row = 0; row < 1000; ++row) csv += "k" + std::to_string(row) + ",text\n";
  const std::int64_t before = platform::ProcessMemory::ResidentKilobytes();
  table.Load(csv);
  // Even four bytes for each of ten million cells would come to about 38 MiB, over this limit of
  // 32.
  EXPECT_LT(platform::ProcessMemory::ResidentKilobytes() - before, 32 * 1024);
  table.SetLanguage("Last");
  // The row ends after its first text, so the last language falls back to the first column.
  EXPECT_EQ(table.Get("k999"), "text");
}

TEST(LocalizedLabel, RefreshesWhenTheLanguageChanges) {
  gptest::HeadlessWorld world;
  LocalizationTable& table = world.scene.GetContext().Get<LocalizationTable>();
  table.Load(Table);
  table.SetLanguage("English");
  platform::GameObject& object = world.scene.CreateObject("PlayButton");
  platform::Label& label = object.AddComponent<platform::Label>();
  {
    const platform::Scene::ConstructionScope construction(world.scene);
    object.AddComponent<platform::LocalizedLabel>().Key = "Play";
  }
  EXPECT_EQ(label.Text(), "Play");
  table.SetLanguage("Russian");
  world.Frames(1);
  EXPECT_EQ(label.Text(), "Играть");
}

}  // namespace
