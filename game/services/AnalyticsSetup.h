#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Settings;
}

namespace game {

// Holds the analytics service's API keys for the two stores and, when the scene is built
// (Awake), sets the analytics client's key to APIKeyGooglePlay. APIKeyAppStore is kept for
// the other store and not used. The keys start as the settings of GameSettingTable's rows
// AnalyticsKeyGooglePlay and AnalyticsKeyAppStore in `settings` give them; they are never
// written to the log.
class AnalyticsSetup final : public platform::Component {
 public:
  explicit AnalyticsSetup(const platform::Settings& settings);

  std::string APIKeyGooglePlay;
  std::string APIKeyAppStore;

  void Awake() override;
};

}  // namespace game
