#include "platform/localservices/LocalServices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/localservices/LocalGamesService.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::LocalServices;
using platform::Services;
using platform::Settings;

struct Switches {
  const char* settings;
  bool videoReady;
  bool analyticsWritten;
};

TEST(LocalServices, TheSettingsSwitchTheVideoAndTheAnalyticsFile) {
  gptest::HeadlessWorld world;
  for (const Switches& c : {Switches{"{}", true, true},
                            Switches{R"({"Ads.HouseVideo": false, "Analytics.Enabled": false})", false, false}}) {
    SCOPED_TRACE(c.settings);
    const gptest::TempFolder folder;
    LocalServices::Install(folder.Path(), Settings::Parse(c.settings, "test"), {}, {});
    Services::Advertising().Initialize("1234567");
    EXPECT_EQ(Services::Advertising().IsReady("rewardedVideo"), c.videoReady);
    Services::Analytics().ReportEvent("Play");
    EXPECT_EQ(std::filesystem::exists(folder / "analytics.jsonl"), c.analyticsWritten);
    EXPECT_NE(dynamic_cast<platform::LocalGamesService*>(&Services::Games()), nullptr);
    LocalServices::Uninstall();
  }
  EXPECT_FALSE(Services::Advertising().IsReady("rewardedVideo")) << "the default video again";
  EXPECT_FALSE(LocalServices::PlayerName().empty());
}

}  // namespace
