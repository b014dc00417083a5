/*
 * Feeds single settings through the JSON parser to check the limits stored in CommonSettingTable's
 * rows. A value within the limits is returned silently; one outside gives the row's default and
 * one warning.
 */
#include "common/runtime/CommonSettingTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/Settings.h"
#include "tests/support/LogCapture.h"

namespace {

using common::CommonSettingTable;

TEST(CommonSettingTable, TheWholeNumbersTakeTheirRangeAndFallBackOutsideIt) {
  // Both ends of each range are tested together with their outer neighbours.
  const struct {
    const platform::SettingRow& row;
    std::int64_t value;
    std::int64_t read;
  } cases[] = {
      {CommonSettingTable::TimePort, 1, 1},
      {CommonSettingTable::TimePort, 65535, 65535},
      {CommonSettingTable::TimePort, 0, 123},
      {CommonSettingTable::TimePort, 65536, 123},
      {CommonSettingTable::GamesServicesTimeOut, 1, 1},
      {CommonSettingTable::GamesServicesTimeOut, 24 * 3600, 24 * 3600},
      {CommonSettingTable::GamesServicesTimeOut, 0, 30},
      {CommonSettingTable::GamesServicesTimeOut, 24 * 3600 + 1, 30},
      {CommonSettingTable::GamesServicesTimeOut, -30, 30},
  };
  for (const auto& c : cases) {
    const std::string json = "{\"" + std::string(c.row.name) + "\": " + std::to_string(c.value) + "}";
    SCOPED_TRACE(json);
    const gptest::LogCapture log;
    EXPECT_EQ(platform::Settings::Parse(json, "test").WholeNumber(c.row), c.read);
    // No rejected value equals its default, so a differing result is a sure sign that the fallback
    // was used.
    EXPECT_EQ(log.Count(platform::LogType::Warning), c.value == c.read ? 0 : 1);
  }
}

TEST(CommonSettingTable, TheAesTextsAreSixteenAsciiCharacters) {
  // Settings without entries return the default, so the test needs no copy of that text.
  const std::string fallback = platform::Settings().Text(CommonSettingTable::SaltKey);
  EXPECT_EQ(fallback.size(), 16u);
  // The last text is 13 + 2 + 1 = 16 bytes long, but the accented letter is not ASCII, so the
  // right length alone is not enough.
  for (const char* text : {"Sixteen.chars.16", "Fifteen.chars15", "Seventeen.chars17", "Sixteen.chars\xC3\xA9!"}) {
    SCOPED_TRACE(text);
    const gptest::LogCapture log;
    const std::string json = std::string(R"({"SaltKey": ")") + text + "\"}";
    const bool taken = std::string_view(text) == "Sixteen.chars.16";
    EXPECT_EQ(platform::Settings::Parse(json, "test").Text(CommonSettingTable::SaltKey), taken ? text : fallback);
    EXPECT_EQ(log.Count(platform::LogType::Warning), taken ? 0 : 1);
  }
}

}  // namespace
