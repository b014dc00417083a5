/*
 * Chooses the ads game id: the platform selects a setting and its default, and a malformed value
 * gives way to that default with a warning.
 */
#include "game/PlanformDependedSettings.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace game {
namespace {

// "0123456" passes; "123456" and "12345a7" do not.
bool IsGameId(const std::string& text) {
  return text.size() == 7 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string PlanformDependedSettings::AdsGameId(platform::RuntimePlatform platform,
                                                const platform::Settings& settings) {
  // Every platform other than Android shares the second pair.
  const bool android = platform == platform::RuntimePlatform::Android;
  const std::string_view setting = android ? AdsGameIdAndroidSetting : AdsGameIdOtherSetting;
  const std::string_view fallback = android ? DefaultAdsGameIdAndroid : DefaultAdsGameIdOther;
  std::string id = settings.Text(setting, fallback);
  // The built-in default passes this check too when it is what Text returned.
  if (IsGameId(id)) return id;
  // The value itself stays out of the log: it identifies the game at the service.
  platform::Log::Warning("The setting " + std::string(setting) + " is not 7 decimal digits; its default is used.");
  return std::string(fallback);
}

}  // namespace game
