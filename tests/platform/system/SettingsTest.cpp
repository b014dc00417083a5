/*
 * Reads settings from JSON text, a file or a folder, and asks for them through rows that join a
 * name, a default and a check. Whatever is wrong, from one bad value to a broken file, must end in
 * defaults and a warning, never in an exception. Warnings name the setting or the file but never
 * quote a value, so many inputs carry a marker word that the captured log must not contain. A
 * setting or file that is simply missing gives its default in silence.
 */
#include "platform/system/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::SettingRow;
using platform::Settings;
using Texts = std::vector<std::string>;

// A check returns true for a value it accepts. The words beside it in the row complete the warning
// "is not ...", so they must describe the accepted values.
bool IsShort(std::string_view text) { return text.size() < 5; }
bool AreFew(std::span<const std::string> texts) { return texts.size() <= 2; }
bool IsSmall(std::int64_t number) { return number < 100; }

constexpr std::array<std::string_view, 1> DefaultHosts{"d"};
// The defaults in these rows pass their own checks: "d" is shorter than 5 characters, one host is
// within two, and 1 is below 100.
constexpr SettingRow Name = SettingRow::Text("Name", "d", {IsShort, "shorter than 5 characters"}, "a name");
constexpr SettingRow Hosts = SettingRow::Texts("Hosts", DefaultHosts, {AreFew, "at most two texts"}, "hosts");
constexpr SettingRow Port = SettingRow::WholeNumber("Port", 1, {IsSmall, "below 100"}, "a port");
constexpr SettingRow On = SettingRow::Flag("On", true, "a switch");

TEST(Settings, ReadsEachKindThroughItsRowWithItsDefaultWhenTheFileHasNone) {
  const gptest::LogCapture log;
  // Two hosts and port 99 are the most that their checks let through.
  const Settings settings = Settings::Parse(R"({"Name": "x", "Hosts": ["a", "b"], "Port": 99, "On": false})", "test");
  EXPECT_EQ(settings.Text(Name), "x");
  EXPECT_EQ(settings.AcceptedText(Name), "x");
  EXPECT_EQ(settings.Texts(Hosts), (Texts{"a", "b"}));
  EXPECT_EQ(settings.WholeNumber(Port), 99);
  EXPECT_FALSE(settings.Flag(On));

  const Settings none = Settings::Parse("{}", "test");
  EXPECT_EQ(none.Text(Name), "d");
  EXPECT_EQ(none.AcceptedText(Name), "d");
  EXPECT_EQ(none.Texts(Hosts), Texts{"d"});
  EXPECT_EQ(none.WholeNumber(Port), 1);
  EXPECT_TRUE(none.Flag(On));
  EXPECT_TRUE(log.Entries().empty());
}

TEST(Settings, AValueOfAnotherKindOrOneItsCheckRefusesIsReportedByNameNotByValueAndTheDefaultUsed) {
  // Each warning is looked for as a part of the message, so some leave out its end. A list with
  // one wrong entry is refused as a whole: ["a", 2] gives the default, not "a".
  // 18446744073709551615 is 2^64 - 1, too large for the signed 64-bit number that a row holds.
  const struct {
    const char* json;
    const char* warning;
  } cases[] = {
      {R"({"Name": 17})", "The setting Name in test is not a text; its default is used."},
      {R"({"Name": "secret-id"})", "The setting Name in test is not shorter than 5 characters; its default is used."},
      {R"({"Hosts": ["a", 2]})", "The setting Hosts in test is not a list of texts"},
      {R"({"Hosts": "secret-host"})", "The setting Hosts in test is not a list of texts"},
      {R"({"Hosts": ["a", "b", "secret-host"]})", "The setting Hosts in test is not at most two texts"},
      {R"({"Port": "secret-port"})", "The setting Port in test is not a whole number"},
      {R"({"Port": 1.5})", "The setting Port in test is not a whole number"},
      {R"({"Port": 18446744073709551615})", "The setting Port in test is not a whole number"},
      {R"({"Port": 100})", "The setting Port in test is not below 100; its default is used."},
      {R"({"On": "yes-secret"})", "The setting On in test is not true or false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const gptest::LogCapture log;
    const Settings settings = Settings::Parse(c.json, "test");
    // All four settings are asked for though each case spoils only one. The single warning counted
    // below thus also shows that the three missing ones stay silent.
    EXPECT_EQ(settings.Text(Name), "d");
    EXPECT_EQ(settings.Texts(Hosts), Texts{"d"});
    EXPECT_EQ(settings.WholeNumber(Port), 1);
    EXPECT_TRUE(settings.Flag(On));
    ASSERT_EQ(log.Count(platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(c.warning)) << log.Entries()[0].message;
    // Most refused texts contain "secret", so a message that quoted one would be caught here.
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(log.Contains("1.5"));
  }
}

TEST(Settings, AcceptedTextGivesNothingForARefusedTextAndTheDefaultForAMissingOneOrOneOfAnotherKind) {
  const gptest::LogCapture log;
  // Here AcceptedText differs from Text: for a text that its check refuses, Text gives the
  // default, but AcceptedText gives nothing, so the caller can tell the two apart.
  EXPECT_EQ(Settings::Parse(R"({"Name": "secret"})", "test").AcceptedText(Name), std::nullopt);
  EXPECT_TRUE(log.Contains("The setting Name in test is not shorter than 5 characters; it is not used."));
  // A value of another kind is treated as if the setting were missing, so the default comes back,
  // though with a warning.
  EXPECT_EQ(Settings::Parse(R"({"Name": ["x"]})", "test").AcceptedText(Name), "d");
  EXPECT_TRUE(log.Contains("The setting Name in test is not a text; its default is used."));
  EXPECT_EQ(log.Count(platform::LogType::Warning), 2);
  EXPECT_FALSE(log.Contains("secret"));
}

TEST(Settings, ABrokenFileIsReportedWithItsLineAndGivesTheDefaults) {
  const gptest::LogCapture log;
  const gptest::TempFolder folder;
  // The colon is missing on the third line. Name on the second line is well formed, yet it is not
  // used either: a broken file gives nothing but defaults.
  const auto file = folder.Write("settings.json", "{\n  \"Name\": \"TopSecret\",\n  \"Hosts\" \"TopSecretHost\"\n}");
  EXPECT_EQ(Settings::Read(file).Text(Name), "d");
  // All entries are counted, not only warnings: the file is reported once, and asking for Name
  // adds nothing.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains("is not valid JSON (line 3); the defaults are used."));
  EXPECT_FALSE(log.Contains("TopSecret"));

  // This is valid JSON, but a list at the top has no names to look up.
  folder.Write("settings.json", "[\"Name\"]");
  EXPECT_EQ(Settings::Read(file).Text(Name), "d");
  EXPECT_TRUE(log.Contains("does not hold a JSON object"));
}

TEST(Settings, LoadReadsTheFileOfAFolderAndAMissingFileIsNoError) {
  const gptest::LogCapture log;
  const gptest::TempFolder folder;
  const Settings missing = Settings::Load(folder.Path());
  EXPECT_EQ(missing.Text(Name), "d");
  folder.Write("settings.json", R"({"Name": "file"})");
  // The object keeps what it found when it was loaded; only a new Load sees the file written
  // since.
  EXPECT_EQ(missing.Text(Name), "d") << "read once, when loaded";
  EXPECT_EQ(Settings::Load(folder.Path()).Text(Name), "file");
  EXPECT_TRUE(log.Entries().empty());
}

TEST(Settings, WhatTheJsonLibraryCannotTakeGivesTheDefaultsWithAWarning) {
  // The largest double is about 1.8e308, so 1e400 and -1e999 do not fit. The byte C3 opens a
  // two-byte UTF-8 character, which 28 cannot continue. The text with the NUL is given its length,
  // 13 + 1 + 1 + 15 = 30, since it would otherwise end at the NUL. The last text is over the limit
  // because its padding alone is MaxFileLength long.
  const struct {
    const char* what;
    std::string text;
    const char* warning;
  } cases[] = {
      {"a number beyond a double", R"({"Port": 1e400, "Name": "x"})", "holds a value that cannot be read"},
      {"a negative one", R"({"Name": "x", "B": -1e999})", "holds a value that cannot be read"},
      {"bytes that are not UTF-8", "{\"Name\": \"\xC3\x28\"}", "is not valid JSON (line 1)"},
      {"a NUL byte before more text", std::string("{\"Name\": \"x\"}\n\0{\"Port\": 1e400}", 30),
       "is not valid JSON (a NUL byte on line 2)"},
      {"a file over 1 MiB", R"({"Name": "x", "Pad": ")" + std::string(Settings::MaxFileLength, ' ') + "\"}",
       "is larger than 1 MiB"},
  };
  const gptest::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::LogCapture log;
    const auto file = folder.Write("settings.json", c.text);
    // Declared outside the macro, so that the result can still be asked for after the check that
    // nothing was thrown.
    Settings read;
    EXPECT_NO_THROW(read = Settings::Read(file));
    EXPECT_EQ(read.Text(Name), "d");
    ASSERT_EQ(log.Count(platform::LogType::Warning), 1);
    std::string message = log.Entries()[0].message;
    EXPECT_NE(message.find(c.warning), std::string::npos) << message;
    // The file's name, a temporary folder's, may hold anything: only the rest counts.
    for (std::size_t at = message.find(file.string()); at != std::string::npos; at = message.find(file.string())) {
      message.erase(at, file.string().size());
    }
    // Both oversized numbers contain "1e", so a message that quoted either would be found.
    EXPECT_EQ(message.find("1e"), std::string::npos) << "no value is quoted: " << message;
  }
}

// A name that holds no regular file is reported, never waited on, and gives the defaults.
TEST(Settings, ANameThatHoldsNoRegularFileWarnsAndGivesTheDefaults) {
  const struct {
    const char* what;
    void (*make)(const std::filesystem::path& file);
    const char* warning;
  } cases[] = {
      {"a named pipe", [](const std::filesystem::path& file) { mkfifo(file.c_str(), 0600); }, "is a named pipe"},
      {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }, "is a folder"},
      {"a link to nothing",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink(file.parent_path() / "gone", file); },
       "is a symbolic link to nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::LogCapture log;
    const gptest::TempFolder folder;
    // The name must be the one Load looks for in the folder, or the case would pass for a missing
    // file and give no warning.
    c.make(folder / "settings.json");
    EXPECT_EQ(Settings::Load(folder.Path()).Text(Name), "d");
    ASSERT_EQ(log.Count(platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(c.warning)) << log.Entries()[0].message;
    // The reason and its consequence stand in the same single warning.
    EXPECT_TRUE(log.Contains("The defaults are used.")) << log.Entries()[0].message;
  }
}

}  // namespace
