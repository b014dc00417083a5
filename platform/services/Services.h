#pragma once

#include <memory>

#include "platform/services/AnalyticsClient.h"
#include "platform/services/GamesServicesClient.h"
#include "platform/services/RewardedVideoClient.h"

namespace platform {

// The process's outside service clients, one of each kind. Until one is installed, a
// rewarded-video client that is never ready, a games-services client without a service and
// an analytics client that writes every event to the log serve.
class Services {
 public:
  static RewardedVideoClient& Advertising();
  static GamesServicesClient& Games();
  static AnalyticsClient& Analytics();
  // Replace a client (nullptr: the default one); return the previous one.
  static std::unique_ptr<RewardedVideoClient> Install(std::unique_ptr<RewardedVideoClient> client);
  static std::unique_ptr<GamesServicesClient> Install(std::unique_ptr<GamesServicesClient> client);
  static std::unique_ptr<AnalyticsClient> Install(std::unique_ptr<AnalyticsClient> client);
};

}  // namespace platform
