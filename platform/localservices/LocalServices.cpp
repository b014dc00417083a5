#include "platform/localservices/LocalServices.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/localservices/HouseVideo.h"
#include "platform/localservices/JsonLinesAnalytics.h"
#include "platform/localservices/LocalGamesService.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

namespace platform {

void LocalServices::Install(const std::filesystem::path& dataFolder, const Settings& settings, GamesCatalogue catalogue,
                            const ServiceArt& art) {
  Services::Install(
      std::make_unique<HouseVideo>(settings.Flag(HouseVideoSetting, true), HouseVideo::DefaultSeconds, art));
  Services::Install(std::make_unique<LocalGamesService>(dataFolder / GamesFile, PlayerName(), std::move(catalogue),
                                                        LocalGamesService::UnixClock(), art.mascot));
  Services::Install(
      std::make_unique<JsonLinesAnalytics>(dataFolder / AnalyticsFile, settings.Flag(AnalyticsSetting, true)));
}

void LocalServices::Uninstall() {
  Services::Install(std::unique_ptr<RewardedVideoClient>());
  Services::Install(std::unique_ptr<GamesServicesClient>());
  Services::Install(std::unique_ptr<AnalyticsClient>());
}

std::string LocalServices::PlayerName() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
      *found->pw_name)
    return found->pw_name;
  const char* user = std::getenv("USER");
  return user && *user ? user : "Player";
}

}  // namespace platform
