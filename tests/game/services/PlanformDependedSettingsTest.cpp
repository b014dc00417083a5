/*
 * Runs one check of the ads game id over a list of settings texts and platforms. Each case parses
 * its text, reads the id for its platform, then compares the id, the number of warnings and what
 * the log shows.
 */
#include "game/services/PlanformDependedSettings.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using game::PlanformDependedSettings;
using platform::RuntimePlatform;

struct GameIdCase {
  const char* settings;
  RuntimePlatform platform;
  const char* id;
  bool warns;
};

class AdsGameId : public ::testing::TestWithParam<GameIdCase> {};

// A value that is not 7 digits falls back to the default, and the log never shows the value.
TEST_P(AdsGameId, IsASettingOfSevenDigitsWithADefaultPerPlatform) {
  const GameIdCase& c = GetParam();
  gptest::LogCapture log;
  const platform::Settings settings = platform::Settings::Parse(c.settings, "settings.json");
  EXPECT_EQ(PlanformDependedSettings::AdsGameId(c.platform, settings), c.id);
  EXPECT_EQ(log.Count(platform::LogType::Warning), c.warns ? 1 : 0);
  // The refused values in the list all begin with these five digits and the accepted 7654321 lacks
  // them, so one search serves every case.
  EXPECT_FALSE(log.Contains("12345"));
}

// Linux reads the Other setting, so an Android value has no effect there and gives no warning. The
// last case has seven digits but is a JSON number instead of a string, which is refused too.
INSTANTIATE_TEST_SUITE_P(
    Values, AdsGameId,
    ::testing::Values(GameIdCase{"{}", RuntimePlatform::Android, "4217305", false},
                      GameIdCase{"{}", RuntimePlatform::Linux, "4217304", false},
                      GameIdCase{R"({"Ads.GameId.Other": "7654321"})", RuntimePlatform::Linux, "7654321", false},
                      GameIdCase{R"({"Ads.GameId.Android": "7654321"})", RuntimePlatform::Linux, "4217304", false},
                      GameIdCase{R"({"Ads.GameId.Other": "12345"})", RuntimePlatform::Linux, "4217304", true},
                      GameIdCase{R"({"Ads.GameId.Other": "12345678"})", RuntimePlatform::Linux, "4217304", true},
                      GameIdCase{R"({"Ads.GameId.Other": "123456x"})", RuntimePlatform::Linux, "4217304", true},
                      GameIdCase{R"({"Ads.GameId.Android": 1234567})", RuntimePlatform::Android, "4217305", true}));

}  // namespace
