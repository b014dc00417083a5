#pragma once

#include <filesystem>
#include <string>

#include "common/services/GamesServices.h"
#include "game/scene/SpriteTable.h"
#include "game/services/GameServiceIds.h"
#include "platform/core/Scene.h"
#include "platform/localservices/HouseVideo.h"
#include "platform/localservices/LocalGamesService.h"
#include "platform/localservices/LocalServices.h"
#include "platform/services/Services.h"
#include "platform/system/DataFolder.h"
#include "platform/time/ManualWallClock.h"
#include "tests/support/Occurrences.h"
#include "tests/support/TempFolder.h"

namespace gptest {

// The service clients of the desktop, as the game installs them, in a data folder of their own.
struct DesktopServices {
  explicit DesktopServices(platform::Scene& scene) : context(scene.GetContext()) {
    context.Get<platform::DataFolder>().Set(folder.Path());
    platform::LocalServices::Install(context, context.Get<game::GameServiceIds>().Catalogue(),
                                     game::SpriteTable::ForServiceScreens());
    common::GamesServices::Of(scene).SetWallClock(&clock);
  }

  platform::Context& context;
  TempFolder folder;
  // GamesServices measures its time-out in real time.
  platform::ManualWallClock clock;

  platform::HouseVideo& Video() const {
    return static_cast<platform::HouseVideo&>(context.Get<platform::Services>().Advertising());
  }
  platform::LocalGamesService& Games() const {
    return static_cast<platform::LocalGamesService&>(context.Get<platform::Services>().Games());
  }
  // How many events of each name analytics.jsonl holds.
  int Events(const std::string& name) const {
    if (!std::filesystem::exists(folder / platform::LocalServices::AnalyticsFile)) return 0;
    return Occurrences(folder.ReadText(platform::LocalServices::AnalyticsFile), "\"name\":\"" + name + "\"");
  }
};

}  // namespace gptest
