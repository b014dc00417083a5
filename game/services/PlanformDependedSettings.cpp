#include "game/services/PlanformDependedSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/base/Log.h"

namespace game {
namespace {

constexpr std::size_t AdsGameIdLength = 7;
constexpr std::size_t LongestLink = 2048;
constexpr std::string_view SecureScheme = "https://";

bool IsAdsGameId(std::string_view text) {
  return text.size() == AdsGameIdLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// https://host[/...]: no spaces or control characters anywhere, which an opener could read
// as the end of the link or as another argument.
bool IsSecureLink(std::string_view link) {
  if (link.size() > LongestLink || link.size() <= SecureScheme.size()) return false;
  const bool schemeMatches = std::equal(SecureScheme.begin(), SecureScheme.end(), link.begin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
  if (!schemeMatches) return false;
  const bool printable = std::all_of(link.begin(), link.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7F;
  });
  const std::string_view rest = link.substr(SecureScheme.size());
  return printable && rest.find_first_of("/?#") != 0;
}

}  // namespace

std::string PlanformDependedSettings::AdsGameId(platform::RuntimePlatform platform,
                                                const platform::Settings& settings) {
  const bool android = platform == platform::RuntimePlatform::Android;
  return settings.Text(android ? AdsGameIdAndroidSetting : AdsGameIdOtherSetting,
                       android ? DefaultAdsGameIdAndroid : DefaultAdsGameIdOther, IsAdsGameId, "7 decimal digits");
}

std::optional<std::string> PlanformDependedSettings::StoreLink(const platform::Settings& settings) {
  std::string link = settings.Text(StoreLinkSetting, DefaultStoreLink);
  if (IsSecureLink(link)) return link;
  platform::Log::Warning("The setting " + std::string(StoreLinkSetting) +
                         " is not a secure web link (https://host/...); the store page is not opened.");
  return std::nullopt;
}

}  // namespace game
