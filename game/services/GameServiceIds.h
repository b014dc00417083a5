#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "game/kinds/BallId.h"
#include "platform/services/GamesServicesClient.h"

namespace platform {
class Context;
class Settings;
}  // namespace platform

namespace game {

// The identifiers the online game service issued for this game: one leaderboard and one
// achievement per item, 18 characters each. Each is the setting of its row of GameSettingTable
// (Leaderboard, Achievements()). They are never written to the log.
struct GameServiceIds {
  static constexpr std::size_t IdLength = 18;

  std::string leaderboard_player_scores;
  std::string achievement_beach_ball;
  std::string achievement_tennis_ball;
  std::string achievement_tomato;
  std::string achievement_boomerang;
  std::string achievement_rugby_ball;
  std::string achievement_football_ball;
  std::string achievement_sneaker;
  std::string achievement_banana;
  std::string achievement_lifebuoy;
  std::string achievement_toilet_paper;
  std::string achievement_cactus;
  std::string achievement_flowerpot;
  std::string achievement_light_beer_bottle;
  std::string achievement_loaf;
  std::string achievement_icecream;
  std::string achievement_hammer;
  std::string achievement_premium_beer_bottle;
  std::string achievement_pookeball;
  std::string achievement_pookachu;
  std::string achievement_grenade;

  // One item's achievement: its name, its item, where its identifier is kept and the
  // identifier compiled in.
  struct Achievement {
    std::string_view name;
    BallId item;
    std::string GameServiceIds::*id;
    std::string_view defaultId;
  };
  // Every achievement, in the order in which the achievements button collects them.
  static std::span<const Achievement> Achievements();

  GameServiceIds() = default;
  // The identifiers of the settings of `context`, read once (as its entry).
  explicit GameServiceIds(platform::Context& context);
  static GameServiceIds Read(const platform::Settings& settings);

  // What the games-services client is told about the game: the leaderboard and every
  // achievement in table order, shown by its item's sprite and localized name.
  platform::GamesCatalogue Catalogue() const;
};

}  // namespace game
