/*
 * Tests the choice of a language, the loading of the text table and the lookup of keys, including
 * each way a lookup can fail. Initialize fills the table of the fixture's own context and Get
 * reads from it, so a test that skips Initialize sees only failures. Some tests read the game's
 * real table, others a small one written to a temporary assets folder. The last test starts a
 * separate process, since the locale is taken from the environment.
 */
#include "game/text/Localizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/kinds/ThrownKinds.h"
#include "platform/base/Exceptions.h"
#include "platform/core/Context.h"
#include "platform/core/Resources.h"
#include "platform/text/CsvReader.h"
#include "platform/ui/LocalizationTable.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"

extern char** environ;

namespace {

using game::Localizer;
using platform::SystemLanguage;

// A localization table of a context of its own.
class LocalizerTest : public testing::Test {
 protected:
  platform::Context context;
  // Must stay below context: members are initialized in the order of their declaration, and this
  // one is fetched from it.
  platform::LocalizationTable& table = context.Get<platform::LocalizationTable>();
};

// The same with an empty assets folder of its own.
class LocalizerWithTable : public LocalizerTest {
 protected:
  // The assets folder is a setting of the whole process, so the old one is kept for TearDown. The
  // process id in the name keeps test processes running side by side out of each other's folder.
  void SetUp() override {
    _assets = platform::Resources::AssetsFolder();
    _folder = std::filesystem::temp_directory_path() / ("gp-localizer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_folder);
    platform::Resources::SetAssetsFolder(_folder);
  }
  void TearDown() override {
    // Without this, later tests in the same process would look for their assets in the deleted
    // folder.
    platform::Resources::SetAssetsFolder(_assets);
    std::filesystem::remove_all(_folder);
  }
  // Call it before Initialize. The temporary stream closes at the end of the statement, so the
  // text is on disk when the table is loaded.
  void Use(const std::string& csv) { std::ofstream(_folder / "Common.csv", std::ios::binary) << csv; }

 private:
  std::filesystem::path _assets;
  std::filesystem::path _folder;
};

TEST(Localizer, RussianForItsNeighboursEnglishForTheRest) {
  const struct {
    SystemLanguage system;
    const char* language;
  } cases[] = {
      {SystemLanguage::Russian, "Russian"},    {SystemLanguage::Ukrainian, "Russian"},
      {SystemLanguage::Belarusian, "Russian"}, {SystemLanguage::Portuguese, "English"},
      {SystemLanguage::English, "English"},    {SystemLanguage::Unknown, "English"},
  };
  for (const auto& c : cases) EXPECT_EQ(Localizer::LanguageFor(c.system), c.language);
}

TEST_F(LocalizerTest, LoadsTheGameTableInTheChosenLanguage) {
  Localizer::Initialize(table, SystemLanguage::Ukrainian);
  EXPECT_EQ(table.Language(), "Russian");
  EXPECT_EQ(Localizer::Get(table, "Play"), "Играть");
  // An unknown key is no error; it comes back as its own text.
  EXPECT_EQ(Localizer::Get(table, "No such key"), "No such key");
  // Initializing the same table again switches its language.
  Localizer::Initialize(table, SystemLanguage::Portuguese);
  EXPECT_EQ(Localizer::Get(table, "Play"), "Play");
}

TEST_F(LocalizerTest, AnEmptyKeyIsAnArgumentError) {
  Localizer::Initialize(table, SystemLanguage::English);
  // Caught by hand, not with EXPECT_THROW, because the message is compared too. ADD_FAILURE
  // reports the case where nothing is thrown.
  try {
    Localizer::Get(table, "");
    ADD_FAILURE();
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Localization key can't be null.");
  }
}

TEST_F(LocalizerWithTable, AnEmptyTextFallsBackToTheFirstLanguageThenFails) {
  // The first row lacks only its Russian text, the second lacks both. A key that is present but
  // has no text throws, unlike an unknown key, which is returned.
  Use("KEY,English,Russian\nOnlyEnglish,Hello,\nNothing,,\n");
  Localizer::Initialize(table, SystemLanguage::Russian);
  EXPECT_EQ(Localizer::Get(table, "OnlyEnglish"), "Hello");
  try {
    Localizer::Get(table, "Nothing");
    ADD_FAILURE();
  } catch (const platform::Exception& error) {
    EXPECT_STREQ(error.what(), "Localization not found: Nothing.");
  }
}

TEST_F(LocalizerTest, WithoutATableEveryKeyFails) {
  gptest::LogCapture log;
  EXPECT_THROW(Localizer::Get(table, "Play"), platform::Exception);
}

TEST_F(LocalizerWithTable, AMissingDictionaryFails) {
  // Use was not called, so the folder holds no Common.csv.
  EXPECT_THROW(Localizer::Initialize(table, SystemLanguage::English), platform::IOException);
}

// The game's table: every row has both texts, the Russian ones in Cyrillic, and every item
// has a name to embed.
TEST_F(LocalizerTest, TheGameTableIsCompleteInBothLanguages) {
  const std::string csv = platform::Resources::LoadText("Common");
  const auto records = platform::CsvReader::Read(csv);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().cells, (std::vector<std::string>{"KEY", "English", "Russian"}));
  for (auto record = records.begin() + 1; record != records.end(); ++record) {
    // An ASSERT, because the checks below index cells 1 and 2.
    ASSERT_EQ(record->cells.size(), 3u) << "line " << record->line;
    EXPECT_FALSE(record->cells[1].empty()) << record->cells[0];
    // In UTF-8 the letters of the Russian alphabet start with the byte D0 or D1, as in D0 98 for
    // И. One such byte anywhere in the text is enough.
    EXPECT_NE(record->cells[2].find_first_of("\xD0\xD1"), std::string::npos) << record->cells[0];
  }
  Localizer::Initialize(table, SystemLanguage::Russian);
  // Since a missing key is returned unchanged, a text that differs from its key proves that the
  // row exists.
  for (const game::ThrownKind& kind : game::ThrownKinds)
    EXPECT_NE(Localizer::Get(table, kind.TextKey()), kind.TextKey());
}

// The language as a started game picks it from the locale settings of its process. The exit
// status counts too: a sanitizer's report in the child ends it after it has printed its answer.
std::string ChosenLanguage(const char* lang) {
  // The locale is set for the child alone. Its whole output is the answer, which is why the
  // expected texts end in a line break.
  const gptest::ProcessResult result = gptest::RunProcess({std::string(GP_BINARY_DIR) + "/tools/chosen_language"}, {},
                                                          std::vector<std::string>{std::string("LANG=") + lang});
  EXPECT_EQ(result.exitCode, 0) << lang << ": " << result.err;
  return result.out;
}

// The culture follows the chosen language, not the region of the locale: pt_BR falls back to
// English and so gets en-US. The C locale names no language and gives the invariant culture.
TEST(Localizer, TheProcessLocaleChoosesLanguageAndCulture) {
  EXPECT_EQ(ChosenLanguage("ru_RU.UTF-8"), "Russian ru-RU\n");
  EXPECT_EQ(ChosenLanguage("pt_BR.UTF-8"), "English en-US\n");
  EXPECT_EQ(ChosenLanguage("C.UTF-8"), "English invariant\n");
}

}  // namespace
