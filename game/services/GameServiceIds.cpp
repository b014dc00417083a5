#include "game/services/GameServiceIds.h"

#include <array>

#include "common/runtime/EnumMembers.h"
#include "game/services/GameSettingTable.h"
#include "platform/core/Context.h"
#include "platform/system/Settings.h"

namespace game {
namespace {

using Ids = GameServiceIds;

// In the order in which the achievements button collects them, with their compiled-in ids.
constexpr std::array<Ids::Achievement, 20> Table{{
    {"achievement_beach_ball", BallId::Beach, &Ids::achievement_beach_ball, "CgkIq7Xw5dYbEAIQAg"},
    {"achievement_tennis_ball", BallId::Tennis, &Ids::achievement_tennis_ball, "CgkIq7Xw5dYbEAIQAw"},
    {"achievement_tomato", BallId::Tomato, &Ids::achievement_tomato, "CgkIq7Xw5dYbEAIQBA"},
    {"achievement_boomerang", BallId::Boomerang, &Ids::achievement_boomerang, "CgkIq7Xw5dYbEAIQBQ"},
    {"achievement_rugby_ball", BallId::Rugby, &Ids::achievement_rugby_ball, "CgkIq7Xw5dYbEAIQBg"},
    {"achievement_football_ball", BallId::Football, &Ids::achievement_football_ball, "CgkIq7Xw5dYbEAIQBw"},
    {"achievement_sneaker", BallId::Shoe, &Ids::achievement_sneaker, "CgkIq7Xw5dYbEAIQCA"},
    {"achievement_banana", BallId::Banana, &Ids::achievement_banana, "CgkIq7Xw5dYbEAIQCQ"},
    {"achievement_lifebuoy", BallId::Lifebuoy, &Ids::achievement_lifebuoy, "CgkIq7Xw5dYbEAIQCg"},
    {"achievement_toilet_paper", BallId::ToiletPaper, &Ids::achievement_toilet_paper, "CgkIq7Xw5dYbEAIQCw"},
    {"achievement_cactus", BallId::Cactus, &Ids::achievement_cactus, "CgkIq7Xw5dYbEAIQDA"},
    {"achievement_flowerpot", BallId::Flowerpot, &Ids::achievement_flowerpot, "CgkIq7Xw5dYbEAIQDQ"},
    {"achievement_light_beer_bottle", BallId::LightBeer, &Ids::achievement_light_beer_bottle, "CgkIq7Xw5dYbEAIQDg"},
    {"achievement_loaf", BallId::Bread, &Ids::achievement_loaf, "CgkIq7Xw5dYbEAIQDw"},
    {"achievement_icecream", BallId::Icecream, &Ids::achievement_icecream, "CgkIq7Xw5dYbEAIQEA"},
    {"achievement_hammer", BallId::Hammer, &Ids::achievement_hammer, "CgkIq7Xw5dYbEAIQEQ"},
    {"achievement_premium_beer_bottle", BallId::PremiumBeer, &Ids::achievement_premium_beer_bottle,
     "CgkIq7Xw5dYbEAIQEg"},
    {"achievement_pookeball", BallId::Pokeball, &Ids::achievement_pookeball, "CgkIq7Xw5dYbEAIQEw"},
    {"achievement_pookachu", BallId::Pikachu, &Ids::achievement_pookachu, "CgkIq7Xw5dYbEAIQFA"},
    {"achievement_grenade", BallId::Grenade, &Ids::achievement_grenade, "CgkIq7Xw5dYbEAIQFQ"},
}};

}  // namespace

std::span<const GameServiceIds::Achievement> GameServiceIds::Achievements() { return Table; }

GameServiceIds::GameServiceIds(platform::Context& context) : GameServiceIds(Read(context.Get<platform::Settings>())) {}

GameServiceIds GameServiceIds::Read(const platform::Settings& settings) {
  GameServiceIds ids;
  ids.leaderboard_player_scores = settings.Text(GameSettingTable::Leaderboard);
  const std::span<const platform::SettingRow> achievements = GameSettingTable::Achievements();
  for (std::size_t i = 0; i < Table.size(); ++i) ids.*Table[i].id = settings.Text(achievements[i]);
  return ids;
}

platform::GamesCatalogue GameServiceIds::Catalogue() const {
  platform::GamesCatalogue catalogue;
  catalogue.leaderboards.push_back(leaderboard_player_scores);
  for (const Achievement& achievement : Table) {
    const std::string itemName = common::EnumName(achievement.item);
    catalogue.achievements.push_back({this->*achievement.id, itemName, "%Item." + itemName + "%"});
  }
  return catalogue;
}

}  // namespace game
