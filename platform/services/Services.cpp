/*
 * Owns one client of each kind and swaps them through Install, which replaces a null with the
 * default so that the accessors have an object to dereference.
 */
#include "platform/services/Services.h"

#include <utility>

#include "platform/services/LogAnalytics.h"
#include "platform/services/NeverReadyVideo.h"
#include "platform/services/OfflineGamesServices.h"

namespace platform {

Services::Services(Context& context)
    : _context(context),
      _advertising(std::make_unique<NeverReadyVideo>(context)),
      _games(std::make_unique<OfflineGamesServices>(context)),
      _analytics(std::make_unique<LogAnalytics>()) {}

Services::~Services() = default;

std::unique_ptr<RewardedVideoClient> Services::Install(std::unique_ptr<RewardedVideoClient> client) {
  if (!client) client = std::make_unique<NeverReadyVideo>(_context);
  // The previous client passes to the caller, and dropping the result destroys it; a reference
  // obtained earlier from Advertising() is valid only as long as that object lives.
  return std::exchange(_advertising, std::move(client));
}

std::unique_ptr<GamesServicesClient> Services::Install(std::unique_ptr<GamesServicesClient> client) {
  if (!client) client = std::make_unique<OfflineGamesServices>(_context);
  return std::exchange(_games, std::move(client));
}

std::unique_ptr<AnalyticsClient> Services::Install(std::unique_ptr<AnalyticsClient> client) {
  // Unlike the other two defaults, this one needs no context, as it has no answers to post.
  if (!client) client = std::make_unique<LogAnalytics>();
  return std::exchange(_analytics, std::move(client));
}

}  // namespace platform
