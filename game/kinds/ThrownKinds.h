#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/art/BallArt.h"
#include "game/art/MouseArt.h"
#include "game/kinds/BallId.h"
#include "platform/render/SpriteArt.h"

namespace game {

// How a kind flies. Each kind has its own drag and gravity; its mass is chosen for that drag so
// that the push of Ball::Initialize (2000 for one 0.02 s step, 40 / m units a second), damped
// by the drag every step, carries it over the 18.7 units from x = +/-20 to the panda's hit
// area in 50 steps, about a second: high drag throws hard and slows down near the panda, no
// drag flies straight at an even speed. Drags stay low enough that every kind still crosses
// the panda briskly and leaves the view soon after.
struct Flight {
  // The sprite's size in world units; the trigger's radius is a little smaller.
  float size;
  float mass;
  float gravityScale;
  float drag;
  // The spin given at launch.
  float torque;
};

// The second object that a drawn kind brings one second after it.
struct FollowUp {
  BallId kind;
  // From the opposite side, else from the same one.
  bool opposite;
  // Only if the first object has not hit the panda.
  bool onlyIfMissed;
};

// The games service's achievement of a kind's item.
struct KindAchievement {
  // Its place, from 1, in the order in which the achievements button reports them.
  int place;
  // The name of the setting that holds its id, after "GameServiceIds.".
  std::string_view setting;
  // The id compiled in.
  std::string_view defaultId;
};

// One kind of thrown object, which is also an unlockable item.
struct ThrownKind {
  BallId id;
  // The BallId member name: of its template, its objects and its sprite.
  std::string_view name;
  // What its sprite is drawn from: an emoji glyph or a ball painted in code.
  platform::SpriteArt art;
  Flight flight;
  // The hearts that a hit costs.
  int damage;
  std::optional<FollowUp> followUp;
  KindAchievement achievement;

  // The localization key of the item's name: "%Item.<name>%".
  std::string TextKey() const { return "%Item." + std::string(name) + "%"; }

  // Its sprite, named like the kind.
  constexpr platform::SpriteArt Sprite() const {
    platform::SpriteArt sprite = art;
    sprite.name = name;
    return sprite;
  }

  // The row of `kind`; ArgumentOutOfRangeException for a number that names no kind.
  static const ThrownKind& Of(BallId kind);
  // The row named `name`, or nullptr.
  static const ThrownKind* Named(std::string_view name);
  // Every kind in the order in which the achievements button reports their achievements.
  static std::span<const BallId> InAchievementOrder();
};

// Every kind, one row each, in the order of BallId.
inline constexpr std::array<ThrownKind, KindCount> ThrownKinds{{
    {
        .id = BallId::Banana,
        .name = "Banana",
        .art = {.glyph = "\U0001F34C"},
        .flight = {.size = 1.05f, .mass = 1.677f, .gravityScale = 0.35f, .drag = 0.5f, .torque = -60},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 8, .setting = "achievement_banana", .defaultId = "CgkIq7Xw5dYbEAIQCQ"},
    },
    {
        .id = BallId::Beach,
        .name = "Beach",
        .art = {.paint = BallArt::Segmented},
        .flight = {.size = 1.20f, .mass = 1.101f, .gravityScale = 0.48f, .drag = 1.5f, .torque = 25},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 1, .setting = "achievement_beach_ball", .defaultId = "CgkIq7Xw5dYbEAIQAg"},
    },
    {
        .id = BallId::Boomerang,
        .name = "Boomerang",
        .art = {.glyph = "\U0001FA83"},
        .flight = {.size = 1.10f, .mass = 1.888f, .gravityScale = 0.32f, .drag = 0.25f, .torque = 150},
        .damage = 1,
        .followUp = FollowUp{.kind = BallId::Boomerang, .opposite = true, .onlyIfMissed = true},
        .achievement = {.place = 4, .setting = "achievement_boomerang", .defaultId = "CgkIq7Xw5dYbEAIQBQ"},
    },
    {
        .id = BallId::Cactus,
        .name = "Cactus",
        .art = {.glyph = "\U0001F335"},
        .flight = {.size = 1.05f, .mass = 1.497f, .gravityScale = 0.37f, .drag = 0.75f, .torque = 30},
        .damage = 1,
        .followUp = FollowUp{.kind = BallId::Flowerpot, .opposite = false, .onlyIfMissed = false},
        .achievement = {.place = 11, .setting = "achievement_cactus", .defaultId = "CgkIq7Xw5dYbEAIQDA"},
    },
    {
        .id = BallId::Flowerpot,
        .name = "Flowerpot",
        .art = {.glyph = "\U0001FAB4"},
        .flight = {.size = 1.05f, .mass = 1.677f, .gravityScale = 0.35f, .drag = 0.5f, .torque = -25},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 12, .setting = "achievement_flowerpot", .defaultId = "CgkIq7Xw5dYbEAIQDQ"},
    },
    {
        .id = BallId::Football,
        .name = "Football",
        .art = {.glyph = "\u26BD"},
        .flight = {.size = 1.00f, .mass = 1.497f, .gravityScale = 0.37f, .drag = 0.75f, .torque = 60},
        .damage = 1,
        .followUp = FollowUp{.kind = BallId::Shoe, .opposite = false, .onlyIfMissed = false},
        .achievement = {.place = 6, .setting = "achievement_football_ball", .defaultId = "CgkIq7Xw5dYbEAIQBw"},
    },
    {
        .id = BallId::Grenade,
        .name = "Grenade",
        .art = {.glyph = "\U0001F4A3"},
        .flight = {.size = 0.95f, .mass = 1.888f, .gravityScale = 0.32f, .drag = 0.25f, .torque = -70},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 20, .setting = "achievement_grenade", .defaultId = "CgkIq7Xw5dYbEAIQFQ"},
    },
    {
        .id = BallId::Hammer,
        .name = "Hammer",
        .art = {.glyph = "\U0001F528"},
        .flight = {.size = 1.10f, .mass = 2.139f, .gravityScale = 0.30f, .drag = 0.0f, .torque = 160},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 16, .setting = "achievement_hammer", .defaultId = "CgkIq7Xw5dYbEAIQEQ"},
    },
    {
        .id = BallId::Icecream,
        .name = "Icecream",
        .art = {.glyph = "\U0001F366"},
        .flight = {.size = 1.00f, .mass = 1.344f, .gravityScale = 0.40f, .drag = 1.0f, .torque = -30},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 15, .setting = "achievement_icecream", .defaultId = "CgkIq7Xw5dYbEAIQEA"},
    },
    {
        .id = BallId::LightBeer,
        .name = "LightBeer",
        .art = {.glyph = "\U0001F37A"},
        .flight = {.size = 1.00f, .mass = 1.677f, .gravityScale = 0.35f, .drag = 0.5f, .torque = 40},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 13, .setting = "achievement_light_beer_bottle", .defaultId = "CgkIq7Xw5dYbEAIQDg"},
    },
    {
        .id = BallId::Pikachu,
        .name = "Pikachu",
        .art = {.paint = MouseArt::Electric},
        .flight = {.size = 1.00f, .mass = 1.213f, .gravityScale = 0.44f, .drag = 1.25f, .torque = -20},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 19, .setting = "achievement_pookachu", .defaultId = "CgkIq7Xw5dYbEAIQFA"},
    },
    {
        .id = BallId::Pokeball,
        .name = "Pokeball",
        .art = {.paint = BallArt::RedWhite},
        .flight = {.size = 0.90f, .mass = 1.497f, .gravityScale = 0.37f, .drag = 0.75f, .torque = 70},
        .damage = 1,
        .followUp = FollowUp{.kind = BallId::Pikachu, .opposite = true, .onlyIfMissed = true},
        .achievement = {.place = 18, .setting = "achievement_pookeball", .defaultId = "CgkIq7Xw5dYbEAIQEw"},
    },
    {
        .id = BallId::PremiumBeer,
        .name = "PremiumBeer",
        .art = {.glyph = "\U0001F37B"},
        .flight = {.size = 1.10f, .mass = 1.888f, .gravityScale = 0.32f, .drag = 0.25f, .torque = -45},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 17, .setting = "achievement_premium_beer_bottle", .defaultId = "CgkIq7Xw5dYbEAIQEg"},
    },
    {
        .id = BallId::Rugby,
        .name = "Rugby",
        .art = {.glyph = "\U0001F3C9"},
        .flight = {.size = 1.05f, .mass = 2.139f, .gravityScale = 0.30f, .drag = 0.0f, .torque = 110},
        .damage = 2,
        .followUp = std::nullopt,
        .achievement = {.place = 5, .setting = "achievement_rugby_ball", .defaultId = "CgkIq7Xw5dYbEAIQBg"},
    },
    {
        .id = BallId::Shoe,
        .name = "Shoe",
        .art = {.glyph = "\U0001F45F"},
        .flight = {.size = 1.05f, .mass = 1.677f, .gravityScale = 0.35f, .drag = 0.5f, .torque = 50},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 7, .setting = "achievement_sneaker", .defaultId = "CgkIq7Xw5dYbEAIQCA"},
    },
    {
        .id = BallId::Tennis,
        .name = "Tennis",
        .art = {.glyph = "\U0001F3BE"},
        .flight = {.size = 0.70f, .mass = 1.344f, .gravityScale = 0.40f, .drag = 1.0f, .torque = 35},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 2, .setting = "achievement_tennis_ball", .defaultId = "CgkIq7Xw5dYbEAIQAw"},
    },
    {
        .id = BallId::ToiletPaper,
        .name = "ToiletPaper",
        .art = {.glyph = "\U0001F9FB"},
        .flight = {.size = 1.00f, .mass = 1.213f, .gravityScale = 0.44f, .drag = 1.25f, .torque = -35},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 10, .setting = "achievement_toilet_paper", .defaultId = "CgkIq7Xw5dYbEAIQCw"},
    },
    {
        .id = BallId::Tomato,
        .name = "Tomato",
        .art = {.glyph = "\U0001F345"},
        .flight = {.size = 0.95f, .mass = 1.497f, .gravityScale = 0.37f, .drag = 0.75f, .torque = 25},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 3, .setting = "achievement_tomato", .defaultId = "CgkIq7Xw5dYbEAIQBA"},
    },
    {
        .id = BallId::Lifebuoy,
        .name = "Lifebuoy",
        .art = {.glyph = "\U0001F6DF"},
        .flight = {.size = 1.15f, .mass = 1.101f, .gravityScale = 0.48f, .drag = 1.5f, .torque = -30},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 9, .setting = "achievement_lifebuoy", .defaultId = "CgkIq7Xw5dYbEAIQCg"},
    },
    {
        .id = BallId::Bread,
        .name = "Bread",
        .art = {.glyph = "\U0001F35E"},
        .flight = {.size = 1.05f, .mass = 1.344f, .gravityScale = 0.40f, .drag = 1.0f, .torque = 40},
        .damage = 1,
        .followUp = std::nullopt,
        .achievement = {.place = 14, .setting = "achievement_loaf", .defaultId = "CgkIq7Xw5dYbEAIQDw"},
    },
}};

// The three kinds that the mascot juggles in the house video, a third of a juggle apart.
inline constexpr std::array<BallId, 3> JuggledKinds{BallId::Tomato, BallId::Beach, BallId::Football};

}  // namespace game
