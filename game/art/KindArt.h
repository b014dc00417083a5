#pragma once

#include <array>

#include "game/art/BallArt.h"
#include "platform/render/SpriteArt.h"

namespace game {

// What each kind of thrown object looks like, by its kind's name (BallId), in the kinds'
// order: an emoji glyph, or a ball painted in code.
inline constexpr std::array KindArt{
    platform::SpriteArt::Glyph("Banana", "\U0001F34C"),
    platform::SpriteArt::Painted("Beach", BallArt::Beach),
    platform::SpriteArt::Glyph("Boomerang", "\U0001FA83"),
    platform::SpriteArt::Glyph("Cactus", "\U0001F335"),
    platform::SpriteArt::Glyph("Flowerpot", "\U0001FAB4"),
    platform::SpriteArt::Glyph("Football", "\u26BD"),
    platform::SpriteArt::Glyph("Grenade", "\U0001F4A3"),
    platform::SpriteArt::Glyph("Hammer", "\U0001F528"),
    platform::SpriteArt::Glyph("Icecream", "\U0001F366"),
    platform::SpriteArt::Glyph("LightBeer", "\U0001F37A"),
    platform::SpriteArt::Glyph("Pikachu", "\U0001F425"),
    platform::SpriteArt::Painted("Pokeball", BallArt::RedWhite),
    platform::SpriteArt::Glyph("PremiumBeer", "\U0001F37B"),
    platform::SpriteArt::Glyph("Rugby", "\U0001F3C9"),
    platform::SpriteArt::Glyph("Shoe", "\U0001F45F"),
    platform::SpriteArt::Glyph("Tennis", "\U0001F3BE"),
    platform::SpriteArt::Glyph("ToiletPaper", "\U0001F9FB"),
    platform::SpriteArt::Glyph("Tomato", "\U0001F345"),
    platform::SpriteArt::Glyph("Lifebuoy", "\U0001F6DF"),
    platform::SpriteArt::Glyph("Bread", "\U0001F35E"),
};

}  // namespace game
