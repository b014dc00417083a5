#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/kinds/BallId.h"
#include "platform/services/GamesServicesClient.h"

namespace platform {
class Context;
class Settings;
}  // namespace platform

namespace game {

// The identifiers the online game service issued for this game: one leaderboard and one
// achievement per item, 18 characters each. Each is the setting of its row of GameSettingTable
// (Leaderboard, Achievement(kind)). They are never written to the log.
class GameServiceIds {
 public:
  static constexpr std::size_t IdLength = 18;

  std::string leaderboard_player_scores;

  GameServiceIds() = default;
  // The identifiers of the settings of `context`, read once (as its entry).
  explicit GameServiceIds(platform::Context& context);
  static GameServiceIds Read(const platform::Settings& settings);

  // The identifier of the achievement of the item `kind`.
  const std::string& Achievement(BallId kind) const;

  // What the games-services client is told about the game: the leaderboard and every
  // achievement in the order of the achievements button, shown by its item's sprite and
  // localized name.
  platform::GamesCatalogue Catalogue() const;

 private:
  // By the kinds' numbers.
  std::array<std::string, KindCount> _achievements;
};

}  // namespace game
