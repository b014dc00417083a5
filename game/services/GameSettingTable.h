#pragma once

#include <span>

#include "game/kinds/BallId.h"
#include "platform/system/SettingRow.h"

namespace game {

// The settings that the game reads, one row each; the rows' help says what each does.
struct GameSettingTable {
  // The rewarded-video client's game ids (PlanformDependedSettings::AdsGameId).
  static const platform::SettingRow AdsGameIdAndroid;
  static const platform::SettingRow AdsGameIdOther;
  // The store page of the rate button (PlanformDependedSettings::StoreLink).
  static const platform::SettingRow StoreLink;
  // The analytics service's keys (AnalyticsSetup).
  static const platform::SettingRow AnalyticsKeyGooglePlay;
  static const platform::SettingRow AnalyticsKeyAppStore;
  // The developer's tools (DebugSwitches).
  static const platform::SettingRow DebugFps;
  static const platform::SettingRow DebugConsole;
  // The games service's ids (GameServiceIds): the leaderboard's, and one row per kind's
  // achievement (its row of ThrownKinds), in the order of the achievements button.
  static const platform::SettingRow Leaderboard;
  static std::span<const platform::SettingRow> Achievements();
  static const platform::SettingRow& Achievement(BallId kind);

  // Every row above.
  static std::span<const platform::SettingRow> Rows();
};

}  // namespace game
