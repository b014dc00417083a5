#pragma once

#include <optional>
#include <string>

#include "platform/system/Application.h"
#include "platform/system/Settings.h"

namespace game {

// Values of the deployment that differ by platform, the settings of GameSettingTable's rows
// with their compiled-in defaults. They are identifiers of the game at outside services: never
// written to the log.
class PlanformDependedSettings {
 public:
  // The rewarded-video client's game identifier on `platform`: 7 decimal digits.
  static std::string AdsGameId(platform::RuntimePlatform platform, const platform::Settings& settings);

  // The store page to open for rating the game: only a secure web link (https, with a host)
  // is opened. Any other setting is refused with a warning: nothing then.
  static std::optional<std::string> StoreLink(const platform::Settings& settings);
};

}  // namespace game
