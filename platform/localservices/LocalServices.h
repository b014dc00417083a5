#pragma once

#include <string_view>

#include "platform/localservices/ServiceArt.h"
#include "platform/services/GamesServicesClient.h"

namespace platform {

class Context;

// The service clients the game uses on the desktop: the house video, the local games service
// kept in the data folder's games.sqlite, and analytics written to its analytics.jsonl. The
// settings of PlatformSettingTable's rows HouseVideo and Analytics switch the video and the
// analytics file.
class LocalServices {
 public:
  static constexpr std::string_view GamesFile = "games.sqlite";
  static constexpr std::string_view AnalyticsFile = "analytics.jsonl";

  // Installs the three clients in `context`, by its settings and in its data folder; the games
  // service offers `catalogue`, and the screens show the game's `art`.
  static void Install(Context& context, GamesCatalogue catalogue, const ServiceArt& art);
  // Puts the default clients back.
  static void Uninstall(Context& context);
};

}  // namespace platform
