/*
 * Checks that installing the local services obeys the settings, with one case of empty settings
 * and one that turns off the video and the analytics file. Each round puts its settings and data
 * folder into the shared context, installs the services, uses them through the Services registry
 * and uninstalls them again, so no round sees the services of the one before.
 */
#include "platform/localservices/LocalServices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/localservices/LocalGamesService.h"
#include "platform/services/Services.h"
#include "platform/system/DataFolder.h"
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
  platform::Context& context = world.scene.GetContext();
  Services& services = context.Get<Services>();
  for (const Switches& c : {Switches{"{}", true, true},
                            Switches{R"({"Ads.HouseVideo": false, "Analytics.Enabled": false})", false, false}}) {
    SCOPED_TRACE(c.settings);
    const gptest::TempFolder folder;
    context.Get<Settings>() = Settings::Parse(c.settings, "test");
    context.Get<platform::DataFolder>().Set(folder.Path());
    // Comes after the settings and the folder are in place, so that the services are set up for
    // this round's values.
    LocalServices::Install(context, {}, {});
    services.Advertising().Initialize("1234567");
    EXPECT_EQ(services.Advertising().IsReady("rewardedVideo"), c.videoReady);
    services.Analytics().ReportEvent("Play");
    EXPECT_EQ(std::filesystem::exists(folder / "analytics.jsonl"), c.analyticsWritten);
    // The local games service is expected in both rounds, as neither switch concerns it.
    EXPECT_NE(dynamic_cast<platform::LocalGamesService*>(&services.Games()), nullptr);
    LocalServices::Uninstall(context);
  }
  EXPECT_FALSE(services.Advertising().IsReady("rewardedVideo")) << "the default video again";
}

}  // namespace
