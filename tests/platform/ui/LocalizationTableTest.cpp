#include "platform/ui/LocalizationTable.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedLabel.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::LocalizationTable;

constexpr const char* Table =
    "KEY,English,Russian\n"
    "Play,Play,Играть\n"
    "Only,Only English,\n"
    "Short,Short\n"
    "%Item.Hammer%,Hammer,Молоток\n";

TEST(LocalizationTable, LooksUpWithItsFallbacks) {
  if (!gptest::InAFreshProcess()) return;
  LocalizationTable::Load(Table);
  EXPECT_EQ(LocalizationTable::Languages(), (std::vector<std::string>{"English", "Russian"}));
  EXPECT_EQ(LocalizationTable::Language(), "English");
  LocalizationTable::SetLanguage("Russian");
  EXPECT_EQ(LocalizationTable::Get("Play"), "Играть");
  EXPECT_EQ(LocalizationTable::Get("%Item.Hammer%"), "Молоток");
  EXPECT_EQ(LocalizationTable::Get("Only"), "Only English");
  EXPECT_EQ(LocalizationTable::Get("Short"), "Short");
  EXPECT_EQ(LocalizationTable::Get("Missing key"), "Missing key");
  EXPECT_EQ(platform::Prefs::GetString(LocalizationTable::LanguagePreference), "Russian");
}

TEST(LocalizationTable, WithoutATableLookupsGiveNothingAndLog) {
  if (!gptest::InAFreshProcess()) return;
  gptest::LogCapture log;
  EXPECT_FALSE(LocalizationTable::IsLoaded());
  EXPECT_EQ(LocalizationTable::Get("Play"), std::nullopt);
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

TEST(LocalizationTable, AnUnknownLanguageReadsTheFirstColumn) {
  gptest::LogCapture log;
  LocalizationTable::Load(Table);
  LocalizationTable::SetLanguage("Klingon");
  EXPECT_EQ(LocalizationTable::Language(), "Klingon");
  EXPECT_EQ(LocalizationTable::Get("Play"), "Play");
  EXPECT_TRUE(log.Contains("no language \"Klingon\""));
}

TEST(LocalizationTable, LoadingReplacesTheWholeTableAndKeepsTheLanguage) {
  LocalizationTable::Load(Table);
  LocalizationTable::SetLanguage("Russian");
  LocalizationTable::Load("KEY,Russian,English\nNew,Новый,New\n");
  EXPECT_EQ(LocalizationTable::Get("New"), "Новый");
  EXPECT_EQ(LocalizationTable::Get("Play"), "Play");
}

TEST(LocalizationTable, AMalformedTableFailsNamingTheLineAndChangesNothing) {
  LocalizationTable::Load(Table);
  LocalizationTable::SetLanguage("English");
  const struct {
    const char* csv;
    const char* message;
  } cases[] = {
      {"KEY,English\nPlay,Play,Extra\n", "Localization table, line 2: the row has 3 cells, the header 2."},
      {"KEY,English\nA,a\n\"B,b\n", "Localization table: CSV line 3: a quoted cell is not closed."},
      {"KEY\nPlay\n", "Localization table, line 1: the header names no language."},
      {"", "Localization table, line 1: there is no header."},
      {"KEY,English\nA,a\n,orphan\n", "Localization table, line 3: the row has no key."},
  };
  for (const auto& c : cases) {
    try {
      LocalizationTable::Load(c.csv);
      ADD_FAILURE() << c.csv;
    } catch (const platform::FormatException& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(LocalizationTable::Get("Play"), "Play");
  EXPECT_EQ(LocalizationTable::Languages().size(), 2u);
}

TEST(LocalizedLabel, RefreshesWhenTheLanguageChanges) {
  gptest::HeadlessWorld world;
  LocalizationTable::Load(Table);
  LocalizationTable::SetLanguage("English");
  platform::GameObject& object = world.scene.CreateObject("PlayButton");
  platform::Label& label = object.AddComponent<platform::Label>();
  {
    const platform::Scene::ConstructionScope construction(world.scene);
    object.AddComponent<platform::LocalizedLabel>().Key = "Play";
  }
  EXPECT_EQ(label.Text(), "Play");
  LocalizationTable::SetLanguage("Russian");
  world.Frames(1);
  EXPECT_EQ(label.Text(), "Играть");
}

}  // namespace
