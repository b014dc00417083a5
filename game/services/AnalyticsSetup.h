#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class Settings;
}

namespace game {

// Holds the analytics service's API keys for the two stores and, when the scene is built
// (Awake), sets the analytics client's key to APIKeyGooglePlay. APIKeyAppStore is kept for
// the other store and not used. The keys start as the settings "Analytics.APIKeyGooglePlay"
// and "Analytics.APIKeyAppStore" of `settings` give them; they are never written to the log.
class AnalyticsSetup final : public platform::Component {
 public:
  static constexpr std::string_view GooglePlaySetting = "Analytics.APIKeyGooglePlay";
  static constexpr std::string_view AppStoreSetting = "Analytics.APIKeyAppStore";

  explicit AnalyticsSetup(const platform::Settings& settings);

  std::string APIKeyGooglePlay;
  std::string APIKeyAppStore;

  void Awake() override;
};

}  // namespace game
