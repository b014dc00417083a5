#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Application.h"
#include "platform/system/Settings.h"

namespace game {

// Values of the deployment that differ by platform, from the settings file with compiled-in
// defaults. They are identifiers of the game at outside services: never written to the log.
class PlanformDependedSettings {
 public:
  static constexpr std::string_view AdsGameIdAndroidSetting = "Ads.GameId.Android";
  static constexpr std::string_view AdsGameIdOtherSetting = "Ads.GameId.Other";
  static constexpr std::string_view DefaultAdsGameIdAndroid = "4217305";
  static constexpr std::string_view DefaultAdsGameIdOther = "4217304";
  static constexpr std::string_view StoreLinkSetting = "StoreLink";
  // The game's page in the Android application store, with the referrer utm_source=rate.
  static constexpr std::string_view DefaultStoreLink =
      "https://play.google.com/store/apps/details?id=com.Tavrik&referrer=utm_source%3Drate";

  // The rewarded-video client's game identifier on `platform`: 7 decimal digits. A setting of
  // another form is reported by name and its default used.
  static std::string AdsGameId(platform::RuntimePlatform platform, const platform::Settings& settings);

  // The store page to open for rating the game: only a secure web link (https, with a host)
  // is opened. Any other setting is refused with a warning: nothing then.
  static std::optional<std::string> StoreLink(const platform::Settings& settings);
};

}  // namespace game
