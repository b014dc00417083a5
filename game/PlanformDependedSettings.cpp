#include "game/PlanformDependedSettings.h"

namespace game {

std::string PlanformDependedSettings::AdsGameId(platform::RuntimePlatform) {
  return std::string(DefaultAdsGameIdOther);
}

}  // namespace game
