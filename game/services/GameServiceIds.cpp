#include "game/services/GameServiceIds.h"

#include <algorithm>
#include <array>

#include "common/runtime/EnumMembers.h"
#include "platform/core/Context.h"
#include "platform/system/Settings.h"

namespace game {
namespace {

using Ids = GameServiceIds;

constexpr std::string_view LeaderboardName = "leaderboard_player_scores";
constexpr std::string_view DefaultLeaderboard = "CgkIq7Xw5dYbEAIQAQ";

constexpr std::array<Ids::Achievement, 20> Table{{
    {"achievement_beach_ball", BallId::Beach, &Ids::achievement_beach_ball},
    {"achievement_tennis_ball", BallId::Tennis, &Ids::achievement_tennis_ball},
    {"achievement_tomato", BallId::Tomato, &Ids::achievement_tomato},
    {"achievement_boomerang", BallId::Boomerang, &Ids::achievement_boomerang},
    {"achievement_rugby_ball", BallId::Rugby, &Ids::achievement_rugby_ball},
    {"achievement_football_ball", BallId::Football, &Ids::achievement_football_ball},
    {"achievement_sneaker", BallId::Shoe, &Ids::achievement_sneaker},
    {"achievement_banana", BallId::Banana, &Ids::achievement_banana},
    {"achievement_lifebuoy", BallId::Lifebuoy, &Ids::achievement_lifebuoy},
    {"achievement_toilet_paper", BallId::ToiletPaper, &Ids::achievement_toilet_paper},
    {"achievement_cactus", BallId::Cactus, &Ids::achievement_cactus},
    {"achievement_flowerpot", BallId::Flowerpot, &Ids::achievement_flowerpot},
    {"achievement_light_beer_bottle", BallId::LightBeer, &Ids::achievement_light_beer_bottle},
    {"achievement_loaf", BallId::Bread, &Ids::achievement_loaf},
    {"achievement_icecream", BallId::Icecream, &Ids::achievement_icecream},
    {"achievement_hammer", BallId::Hammer, &Ids::achievement_hammer},
    {"achievement_premium_beer_bottle", BallId::PremiumBeer, &Ids::achievement_premium_beer_bottle},
    {"achievement_pookeball", BallId::Pokeball, &Ids::achievement_pookeball},
    {"achievement_pookachu", BallId::Pikachu, &Ids::achievement_pookachu},
    {"achievement_grenade", BallId::Grenade, &Ids::achievement_grenade},
}};

// The compiled-in identifiers of the achievements, in table order.
constexpr std::array<std::string_view, 20> DefaultAchievements{
    "CgkIq7Xw5dYbEAIQAg", "CgkIq7Xw5dYbEAIQAw", "CgkIq7Xw5dYbEAIQBA", "CgkIq7Xw5dYbEAIQBQ", "CgkIq7Xw5dYbEAIQBg",
    "CgkIq7Xw5dYbEAIQBw", "CgkIq7Xw5dYbEAIQCA", "CgkIq7Xw5dYbEAIQCQ", "CgkIq7Xw5dYbEAIQCg", "CgkIq7Xw5dYbEAIQCw",
    "CgkIq7Xw5dYbEAIQDA", "CgkIq7Xw5dYbEAIQDQ", "CgkIq7Xw5dYbEAIQDg", "CgkIq7Xw5dYbEAIQDw", "CgkIq7Xw5dYbEAIQEA",
    "CgkIq7Xw5dYbEAIQEQ", "CgkIq7Xw5dYbEAIQEg", "CgkIq7Xw5dYbEAIQEw", "CgkIq7Xw5dYbEAIQFA", "CgkIq7Xw5dYbEAIQFQ",
};

bool IsServiceId(std::string_view text) {
  return text.size() == Ids::IdLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
         });
}

std::string ReadId(const platform::Settings& settings, std::string_view name, std::string_view fallback) {
  return settings.Text(std::string(Ids::SettingPrefix) + std::string(name), fallback, IsServiceId,
                       "an identifier of 18 letters, digits, '-' or '_'");
}

}  // namespace

std::span<const GameServiceIds::Achievement> GameServiceIds::Achievements() { return Table; }

GameServiceIds::GameServiceIds(platform::Context& context)
    : GameServiceIds(Read(context.Get<platform::Settings>())) {}

GameServiceIds GameServiceIds::Read(const platform::Settings& settings) {
  GameServiceIds ids;
  ids.leaderboard_player_scores = ReadId(settings, LeaderboardName, DefaultLeaderboard);
  for (std::size_t i = 0; i < Table.size(); ++i)
    ids.*Table[i].id = ReadId(settings, Table[i].name, DefaultAchievements[i]);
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
