#pragma once

#include <memory>

#include "platform/services/AnalyticsClient.h"
#include "platform/services/GamesServicesClient.h"
#include "platform/services/RewardedVideoClient.h"

namespace platform {

class Context;

// The process's outside service clients, one of each kind, kept in its context. Until one is
// installed, a rewarded-video client that is never ready, a games-services client without a
// service and an analytics client that writes every event to the log serve.
class Services {
 public:
  explicit Services(Context& context);
  ~Services();

  RewardedVideoClient& Advertising() noexcept { return *_advertising; }
  GamesServicesClient& Games() noexcept { return *_games; }
  AnalyticsClient& Analytics() noexcept { return *_analytics; }
  // Replace a client (nullptr: the default one); return the previous one.
  std::unique_ptr<RewardedVideoClient> Install(std::unique_ptr<RewardedVideoClient> client);
  std::unique_ptr<GamesServicesClient> Install(std::unique_ptr<GamesServicesClient> client);
  std::unique_ptr<AnalyticsClient> Install(std::unique_ptr<AnalyticsClient> client);

 private:
  Context& _context;
  std::unique_ptr<RewardedVideoClient> _advertising;
  std::unique_ptr<GamesServicesClient> _games;
  std::unique_ptr<AnalyticsClient> _analytics;
};

}  // namespace platform
