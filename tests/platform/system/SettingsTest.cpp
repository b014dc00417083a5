#include "platform/system/Settings.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::Settings;

TEST(Settings, ReadsTypedValuesWithDefaultsForTheRest) {
  const gptest::LogCapture log;
  const Settings settings = Settings::Parse(R"({"Name": "x", "Hosts": ["a", "b"], "Port": 5, "On": false})", "test");
  EXPECT_EQ(settings.Text("Name", "d"), "x");
  EXPECT_FALSE(settings.Flag("On", true));
  EXPECT_TRUE(settings.Flag("Missing", true));
  EXPECT_EQ(settings.Texts("Hosts", {"d"}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(settings.Integer("Port", 1), 5);
  EXPECT_EQ(settings.Text("Missing", "d"), "d");
  EXPECT_TRUE(log.Entries().empty());
}

TEST(Settings, AValueOfTheWrongTypeIsReportedByNameNotByValue) {
  const gptest::LogCapture log;
  const Settings settings = Settings::Parse(
      R"({"Key": 17, "Hosts": ["a", 2], "Port": "secret-port", "On": "yes", "Id": "secret-id"})", "test");
  EXPECT_EQ(settings.Text("Key", "d"), "d");
  EXPECT_EQ(settings.Texts("Hosts", {"d"}), std::vector<std::string>{"d"});
  EXPECT_EQ(settings.Integer("Port", 1), 1);
  EXPECT_EQ(settings.Integer("Hosts", 1), 1);
  EXPECT_TRUE(settings.Flag("On", true));
  const auto shortText = [](std::string_view text) { return text.size() < 5; };
  EXPECT_EQ(settings.Text("Id", "d", shortText, "shorter than 5 characters"), "d");
  EXPECT_EQ(settings.Text("Key", "d", shortText, "shorter than 5 characters"), "d");
  ASSERT_EQ(log.Count(platform::LogType::Warning), 7);
  EXPECT_TRUE(log.Contains("The setting Port in test is not a whole number"));
  EXPECT_TRUE(log.Contains("The setting On in test is not true or false"));
  EXPECT_TRUE(log.Contains("The setting Id in test is not shorter than 5 characters; its default is used."));
  EXPECT_FALSE(log.Contains("secret-port"));
  EXPECT_FALSE(log.Contains("secret-id"));
}

TEST(Settings, ABrokenFileIsReportedWithItsLineAndGivesTheDefaults) {
  const gptest::LogCapture log;
  const gptest::TempFolder folder;
  const auto file =
      folder.Write("settings.json", "{\n  \"SaltKey\": \"TopSecretSalt16!\",\n  \"VIKey\" \"TopSecretIVkey16\"\n}");
  const Settings settings = Settings::Read(file);
  EXPECT_EQ(settings.Text("SaltKey", "d"), "d");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains("is not valid JSON (line 3); the defaults are used."));
  EXPECT_FALSE(log.Contains("TopSecret"));

  folder.Write("settings.json", "[\"SaltKey\"]");
  EXPECT_EQ(Settings::Read(file).Text("SaltKey", "d"), "d");
  EXPECT_TRUE(log.Contains("does not hold a JSON object"));
}

TEST(Settings, LoadReadsTheFileOfAFolderAndAMissingFileIsNoError) {
  const gptest::LogCapture log;
  const gptest::TempFolder folder;
  const Settings missing = Settings::Load(folder.Path());
  EXPECT_EQ(missing.Text("A", "d"), "d");
  folder.Write("settings.json", R"({"A": "from the data folder"})");
  EXPECT_EQ(missing.Text("A", "d"), "d") << "read once, when loaded";
  EXPECT_EQ(Settings::Load(folder.Path()).Text("A", "d"), "from the data folder");
  EXPECT_TRUE(log.Entries().empty());
}

TEST(Settings, WhatTheJsonLibraryCannotTakeGivesTheDefaultsWithAWarning) {
  const struct {
    const char* what;
    std::string text;
    const char* warning;
  } cases[] = {
      {"a number beyond a double", R"({"TimePort": 1e400, "A": "x"})", "holds a value that cannot be read"},
      {"a negative one", R"({"A": "x", "B": -1e999})", "holds a value that cannot be read"},
      {"bytes that are not UTF-8", "{\"A\": \"\xC3\x28\"}", "is not valid JSON (line 1)"},
      {"a file over 1 MiB", R"({"A": "x", "Pad": ")" + std::string(Settings::MaxFileLength, ' ') + "\"}",
       "is larger than 1 MiB"},
  };
  const gptest::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::LogCapture log;
    const auto file = folder.Write("settings.json", c.text);
    Settings read;
    EXPECT_NO_THROW(read = Settings::Read(file));
    EXPECT_EQ(read.Text("A", "d"), "d");
    ASSERT_EQ(log.Count(platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(c.warning)) << log.Entries()[0].message;
    EXPECT_FALSE(log.Contains("1e")) << "no value is quoted";
  }
}

}  // namespace
