#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/localservices/ServiceArt.h"
#include "platform/services/GamesServicesClient.h"

namespace platform {

class Settings;

// The service clients the game uses on the desktop: the house video, the local games service
// kept in the data folder's games.sqlite, and analytics written to its analytics.jsonl. The
// settings "Ads.HouseVideo" (false: the video is never ready) and "Analytics.Enabled" (false:
// no events are written) switch them.
class LocalServices {
 public:
  static constexpr std::string_view GamesFile = "games.sqlite";
  static constexpr std::string_view AnalyticsFile = "analytics.jsonl";
  static constexpr std::string_view HouseVideoSetting = "Ads.HouseVideo";
  static constexpr std::string_view AnalyticsSetting = "Analytics.Enabled";

  // Installs the three clients; the games service offers `catalogue`, and the screens show
  // the game's `art`.
  static void Install(const std::filesystem::path& dataFolder, const Settings& settings, GamesCatalogue catalogue,
                      const ServiceArt& art);
  // Puts the default clients back.
  static void Uninstall();
  // The local player: the name the user logs in with.
  static std::string PlayerName();
};

}  // namespace platform
