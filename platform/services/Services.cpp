/*
 * Keeps one owning slot per kind of client. The accessors dereference their slot unchecked, which
 * holds because Replace puts a default in place of null.
 */
#include "platform/services/Services.h"

#include <utility>

#include "platform/services/LogAnalytics.h"
#include "platform/services/NeverReadyVideo.h"
#include "platform/services/OfflineGamesServices.h"

namespace platform {
namespace {

template <class Client, class Default>
std::unique_ptr<Client>& Installed() {
  // Built on first use. Both template arguments select the slot, so an accessor and its Install
  // must name the same default, or they would work on two different clients.
  static std::unique_ptr<Client> client = std::make_unique<Default>();
  return client;
}

template <class Client, class Default>
std::unique_ptr<Client> Replace(std::unique_ptr<Client> client) {
  if (!client) client = std::make_unique<Default>();
  // The old client goes to the caller; once that destroys it, references taken earlier from the
  // accessor dangle. A first Install returns the default, made just for this.
  return std::exchange(Installed<Client, Default>(), std::move(client));
}

}  // namespace

RewardedVideoClient& Services::Advertising() { return *Installed<RewardedVideoClient, NeverReadyVideo>(); }
GamesServicesClient& Services::Games() { return *Installed<GamesServicesClient, OfflineGamesServices>(); }
AnalyticsClient& Services::Analytics() { return *Installed<AnalyticsClient, LogAnalytics>(); }

std::unique_ptr<RewardedVideoClient> Services::Install(std::unique_ptr<RewardedVideoClient> client) {
  return Replace<RewardedVideoClient, NeverReadyVideo>(std::move(client));
}
std::unique_ptr<GamesServicesClient> Services::Install(std::unique_ptr<GamesServicesClient> client) {
  return Replace<GamesServicesClient, OfflineGamesServices>(std::move(client));
}
std::unique_ptr<AnalyticsClient> Services::Install(std::unique_ptr<AnalyticsClient> client) {
  return Replace<AnalyticsClient, LogAnalytics>(std::move(client));
}

}  // namespace platform
