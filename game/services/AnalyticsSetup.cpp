#include "game/services/AnalyticsSetup.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

namespace game {
namespace {

constexpr std::string_view DefaultGooglePlayKey = "6f1c9e2ab4d84f0e9a37c5d2e8b01f64";
constexpr std::string_view DefaultAppStoreKey = "b82d4a7e0c3f4915a6e2d9c17f5b3e08";
constexpr std::size_t LongestKey = 128;

bool IsApiKey(std::string_view text) {
  return !text.empty() && text.size() <= LongestKey &&
         std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

std::string ReadKey(const platform::Settings& settings, std::string_view setting, std::string_view fallback) {
  return settings.Text(setting, fallback, IsApiKey, "a key of 1 to 128 visible ASCII characters");
}

}  // namespace

AnalyticsSetup::AnalyticsSetup(const platform::Settings& settings)
    : APIKeyGooglePlay(ReadKey(settings, GooglePlaySetting, DefaultGooglePlayKey)),
      APIKeyAppStore(ReadKey(settings, AppStoreSetting, DefaultAppStoreKey)) {}

void AnalyticsSetup::Awake() {
  GetScene().GetContext().Get<platform::Services>().Analytics().SetApiKey(APIKeyGooglePlay);
}

}  // namespace game
