/*
 * Picks the rows of two deployment settings: the ads game id, for which every platform but Android
 * shares one row, and the store link, whose optional result lets a caller tell a refused link from
 * an accepted one.
 */
#include "game/services/PlanformDependedSettings.h"

#include "game/services/GameSettingTable.h"

namespace game {

std::string PlanformDependedSettings::AdsGameId(platform::RuntimePlatform platform,
                                                const platform::Settings& settings) {
  return settings.Text(platform == platform::RuntimePlatform::Android ? GameSettingTable::AdsGameIdAndroid
                                                                      : GameSettingTable::AdsGameIdOther);
}

std::optional<std::string> PlanformDependedSettings::StoreLink(const platform::Settings& settings) {
  return settings.AcceptedText(GameSettingTable::StoreLink);
}

}  // namespace game
