/*
 * Collects the leaderboard and achievement ids from the settings into one object and turns them
 * into the catalogue for the games-services client. Read stores each achievement's id at its
 * kind's number, while Catalogue walks the kinds in the order of the achievements button, so the
 * two orders need not agree.
 */
#include "game/services/GameServiceIds.h"

#include "game/kinds/ThrownKinds.h"
#include "game/services/GameSettingTable.h"
#include "platform/core/Context.h"
#include "platform/system/Settings.h"

namespace game {

GameServiceIds::GameServiceIds(platform::Context& context) : GameServiceIds(Read(context.Get<platform::Settings>())) {}

GameServiceIds GameServiceIds::Read(const platform::Settings& settings) {
  GameServiceIds ids;
  ids.leaderboard_player_scores = settings.Text(GameSettingTable::Leaderboard);
  for (const ThrownKind& kind : ThrownKinds)
    ids._achievements[static_cast<std::size_t>(kind.id)] = settings.Text(GameSettingTable::Achievement(kind.id));
  return ids;
}

const std::string& GameServiceIds::Achievement(BallId kind) const {
  // at() throws std::out_of_range for a kind numbered outside the array instead of reading past
  // its end.
  return _achievements.at(static_cast<std::size_t>(kind));
}

platform::GamesCatalogue GameServiceIds::Catalogue() const {
  platform::GamesCatalogue catalogue;
  catalogue.leaderboards.push_back(leaderboard_player_scores);
  for (const BallId item : ThrownKind::InAchievementOrder()) {
    const ThrownKind& kind = ThrownKind::Of(item);
    catalogue.achievements.push_back({Achievement(item), std::string(kind.name), kind.TextKey()});
  }
  return catalogue;
}

}  // namespace game
