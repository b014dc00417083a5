/*
 * Defines the settings as rows of name, default and help line, with a check for those that hold
 * text. The fixed rows are initialized statically, while the achievements' rows are built from the
 * kinds' table on the first call of Achievements(). Rows() joins both groups in one list, also
 * made once. The achievements' rows view strings kept beside them, so those strings must stay in
 * place as long as the rows are used.
 */
#include "game/services/GameSettingTable.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "game/kinds/ThrownKinds.h"
#include "game/services/GameServiceIds.h"

namespace game {
namespace {

using platform::SettingRow;

constexpr std::size_t AdsGameIdLength = 7;
constexpr std::size_t LongestLink = 2048;
constexpr std::string_view SecureScheme = "https://";
constexpr std::size_t LongestApiKey = 128;
constexpr std::string_view ServiceIdPrefix = "GameServiceIds.";

bool IsAdsGameId(std::string_view text) {
  return text.size() == AdsGameIdLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// https://host[/...]: no spaces or control characters anywhere, which an opener could read
// as the end of the link or as another argument.
bool IsSecureLink(std::string_view link) {
  // Refusing a link no longer than the scheme also guarantees that the comparison below, which
  // reads eight characters from the link's start, stays inside it.
  if (link.size() > LongestLink || link.size() <= SecureScheme.size()) return false;
  const bool schemeMatches = std::equal(SecureScheme.begin(), SecureScheme.end(), link.begin(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
  if (!schemeMatches) return false;
  const bool printable = std::all_of(link.begin(), link.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes above 0x7F pass, so a link may hold UTF-8 text. Compared as a signed char they would
    // be negative and fail.
    return byte > 0x20 && byte != 0x7F;
  });
  const std::string_view rest = link.substr(SecureScheme.size());
  return printable && rest.find_first_of("/?#") != 0;
}

bool IsApiKey(std::string_view text) {
  // Bytes outside ASCII fail on every platform: where char is signed they are negative and below
  // the space, where it is unsigned they are above 0x7F.
  return !text.empty() && text.size() <= LongestApiKey &&
         std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

bool IsServiceId(std::string_view text) {
  return text.size() == GameServiceIds::IdLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
         });
}

constexpr platform::SettingCheck<std::string_view> AdsGameIdCheck{IsAdsGameId, "7 decimal digits"};
constexpr platform::SettingCheck<std::string_view> ApiKeyCheck{IsApiKey, "a key of 1 to 128 visible ASCII characters"};
constexpr platform::SettingCheck<std::string_view> ServiceIdCheck{IsServiceId,
                                                                  "an identifier of 18 letters, digits, '-' or '_'"};

// The rows of the achievements, made once from the kinds' rows in the order of the
// achievements button; they view the names and help lines kept here.
class AchievementRows {
 public:
  AchievementRows() {
    const std::span<const BallId> order = ThrownKind::InAchievementOrder();
    for (const BallId item : order) {
      const ThrownKind& kind = ThrownKind::Of(item);
      // A later push_back may move the strings already stored, and a short string can carry its
      // characters inside itself, so no row may view them while this loop runs.
      _names.push_back(std::string(ServiceIdPrefix) + std::string(kind.achievement.setting));
      _helps.push_back("the games service's id of the achievement of the item " + std::string(kind.name));
    }
    // Made once the texts stand still: the rows view them.
    for (std::size_t i = 0; i < order.size(); ++i) {
      _rows.push_back(
          SettingRow::Text(_names[i], ThrownKind::Of(order[i]).achievement.defaultId, ServiceIdCheck, _helps[i]));
    }
  }
  // A copy's rows would still view the strings of the original, so copying is ruled out.
  AchievementRows(const AchievementRows&) = delete;
  AchievementRows& operator=(const AchievementRows&) = delete;

  std::span<const SettingRow> Rows() const { return _rows; }

 private:
  std::vector<std::string> _names;
  std::vector<std::string> _helps;
  std::vector<SettingRow> _rows;
};

}  // namespace

// constinit makes the compiler insist on static initialization, so these rows can be read even
// while other files' globals are being constructed.
constinit const SettingRow GameSettingTable::AdsGameIdAndroid =
    SettingRow::Text("Ads.GameId.Android", "4217305", AdsGameIdCheck, "the rewarded-video client's game id on Android");
constinit const SettingRow GameSettingTable::AdsGameIdOther = SettingRow::Text(
    "Ads.GameId.Other", "4217304", AdsGameIdCheck, "the rewarded-video client's game id on every other platform");
// The game's page in the Android application store, with the referrer utm_source=rate.
constinit const SettingRow GameSettingTable::StoreLink =
    SettingRow::Text("StoreLink", "https://play.google.com/store/apps/details?id=com.Tavrik&referrer=utm_source%3Drate",
                     {IsSecureLink, "a secure web link (https://host/...)"},
                     "the store page that the rate button opens; a link that is not https opens nothing");
constinit const SettingRow GameSettingTable::AnalyticsKeyGooglePlay = SettingRow::Text(
    "Analytics.APIKeyGooglePlay", "6fffebb757356149b1f37616b608fca3", ApiKeyCheck, "the analytics client's API key");
constinit const SettingRow GameSettingTable::AnalyticsKeyAppStore =
    SettingRow::Text("Analytics.APIKeyAppStore", "b800cc8aa3f1c1225bb22e3109ca06c3", ApiKeyCheck,
                     "the analytics API key of the other store, kept and not used");
constinit const SettingRow GameSettingTable::DebugFps =
    SettingRow::Flag("debug.fps", false, "true: the frame rate in the bottom-right corner");
constinit const SettingRow GameSettingTable::DebugConsole =
    SettingRow::Flag("debug.console", false, "true: the debug console, by its button in the bottom-left corner");
constinit const SettingRow GameSettingTable::Leaderboard =
    SettingRow::Text("GameServiceIds.leaderboard_player_scores", "CgkIq7Xw5dYbEAIQAQ", ServiceIdCheck,
                     "the games service's id of the leaderboard of best scores");

std::span<const SettingRow> GameSettingTable::Achievements() {
  // Built on the first call, which is thread-safe for a local static, and kept until the program
  // exits, so the span handed out stays valid.
  static const AchievementRows rows;
  return rows.Rows();
}

const SettingRow& GameSettingTable::Achievement(BallId kind) {
  // Places count from 1, so place 1 is row 0. This relies on InAchievementOrder listing the kinds
  // by their place, without gaps; the index itself is not checked.
  return Achievements()[static_cast<std::size_t>(ThrownKind::Of(kind).achievement.place - 1)];
}

std::span<const SettingRow> GameSettingTable::Rows() {
  static const std::vector<SettingRow> rows = [] {
    // The list holds copies of the rows, so a row found here has another address than the named
    // constant it came from.
    std::vector<SettingRow> all{AdsGameIdAndroid,     AdsGameIdOther, StoreLink,    AnalyticsKeyGooglePlay,
                                AnalyticsKeyAppStore, DebugFps,       DebugConsole, Leaderboard};
    // Both calls give a span over the same static rows, so begin and end belong to one range.
    all.insert(all.end(), Achievements().begin(), Achievements().end());
    return all;
  }();
  return rows;
}

}  // namespace game
