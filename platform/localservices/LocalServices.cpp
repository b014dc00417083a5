/*
 * Puts the three desktop service clients into the context's Services and replaces them with null
 * pointers on removal. Install takes Settings, DataFolder and Services from the context, so these
 * must be in place before it is called. The settings are read once, at that moment, and handed to
 * the clients as plain flags.
 */
#include "platform/localservices/LocalServices.h"

#include <memory>

#include "platform/core/Context.h"
#include "platform/localservices/HouseVideo.h"
#include "platform/localservices/JsonLinesAnalytics.h"
#include "platform/localservices/LocalGamesService.h"
#include "platform/services/Services.h"
#include "platform/system/DataFolder.h"
#include "platform/system/PlatformSettingTable.h"
#include "platform/system/Settings.h"
#include "platform/system/UserAccount.h"

namespace platform {

void LocalServices::Install(Context& context, GamesCatalogue catalogue, const ServiceArt& art) {
  const Settings& settings = context.Get<Settings>();
  const std::filesystem::path& dataFolder = context.Get<DataFolder>().Path();
  Services& services = context.Get<Services>();
  services.Install(std::make_unique<HouseVideo>(context, settings.Flag(PlatformSettingTable::HouseVideo),
                                                HouseVideo::DefaultSeconds, art));
  // The empty clock makes the service use the system's time; it is spelled out only because the
  // mascot comes after it in the parameter list.
  services.Install(std::make_unique<LocalGamesService>(context, dataFolder / GamesFile, UserAccount::Current(),
                                                       std::move(catalogue), LocalGamesService::UnixClock(),
                                                       art.mascot));
  services.Install(
      std::make_unique<JsonLinesAnalytics>(dataFolder / AnalyticsFile, settings.Flag(PlatformSettingTable::Analytics)));
}

void LocalServices::Uninstall(Context& context) {
  Services& services = context.Get<Services>();
  // Each null pointer carries its client's type, as that type tells Install which of the three
  // clients to replace.
  services.Install(std::unique_ptr<RewardedVideoClient>());
  services.Install(std::unique_ptr<GamesServicesClient>());
  services.Install(std::unique_ptr<AnalyticsClient>());
}

}  // namespace platform
