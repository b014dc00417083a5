#include "platform/render/SpriteTable.h"

#include <array>

namespace platform {
namespace {

constexpr SpriteArt Emoji(std::string_view name, std::string_view glyph) {
  return {name, SpriteShape::Glyph, glyph, {}};
}

constexpr SpriteArt Drawn(std::string_view name, SpriteShape shape) { return {name, shape, {}, {}}; }

constexpr SpriteArt WithOverlay(std::string_view name, std::string_view glyph, std::string_view overlay, float x,
                                float y, float scale) {
  return {name, SpriteShape::Glyph, glyph, overlay, x, y, scale};
}

constexpr std::array Table{
    // The thrown objects, by the names of their kinds.
    Emoji("Banana", "\U0001F34C"),
    Drawn("Beach", SpriteShape::BeachBall),
    Emoji("Boomerang", "\U0001FA83"),
    Emoji("Cactus", "\U0001F335"),
    Emoji("Flowerpot", "\U0001FAB4"),
    Emoji("Football", "\u26BD"),
    Emoji("Grenade", "\U0001F4A3"),
    Emoji("Hammer", "\U0001F528"),
    Emoji("Icecream", "\U0001F366"),
    Emoji("LightBeer", "\U0001F37A"),
    Emoji("Pikachu", "\U0001F425"),
    Drawn("Pokeball", SpriteShape::RedWhiteBall),
    Emoji("PremiumBeer", "\U0001F37B"),
    Emoji("Rugby", "\U0001F3C9"),
    Emoji("Shoe", "\U0001F45F"),
    Emoji("Tennis", "\U0001F3BE"),
    Emoji("ToiletPaper", "\U0001F9FB"),
    Emoji("Tomato", "\U0001F345"),
    Emoji("Lifebuoy", "\U0001F6DF"),
    Emoji("Bread", "\U0001F35E"),
    // Buttons and the screens.
    Emoji("Pause", "\u23F8"),
    Emoji("Resume", "\u25B6"),
    Emoji("Play", "\u25B6"),
    Emoji("Sound", "\U0001F50A"),
    Emoji("NoSound", "\U0001F507"),
    Emoji("Heart", "\u2764"),
    Emoji("HeartEmpty", "\U0001F90D"),
    Emoji("Warning", "\u26A0"),
    Emoji("Abort", "\u274C"),
    Emoji("Rate", "\u2B50"),
    Emoji("Leaderboard", "\U0001F3C6"),
    Emoji("Achievements", "\U0001F3C5"),
    Emoji("Video", "\U0001F3AC"),
    Emoji("Lock", "\U0001F512"),
    Emoji("Swipe", "\U0001F446"),
    Emoji("Cloud", "\u2601"),
    Emoji("Leaf", "\U0001F343"),
    // The panda's poses: its face, and what shows how it moves.
    Emoji("Panda", "\U0001F43C"),
    Emoji("PandaStand", "\U0001F43C"),
    WithOverlay("PandaEvade", "\U0001F43C", "\U0001F4A8", 0.55f, 0.55f, 0.45f),
    WithOverlay("PandaHit", "\U0001F43C", "\U0001F4AB", 0.3f, 0.0f, 0.45f),
    WithOverlay("PandaFall", "\U0001F43C", "\U0001F4A5", 0.5f, 0.5f, 0.5f),
    // Drawn shapes.
    Drawn("White", SpriteShape::Square),
    Drawn("Circle", SpriteShape::Circle),
    Drawn("RoundedRect", SpriteShape::RoundedRect),
    Drawn("Streak", SpriteShape::Streak),
    Drawn("Bead", SpriteShape::Bead),
    Drawn("Branch", SpriteShape::Branch),
};

}  // namespace

std::span<const SpriteArt> SpriteTable::Entries() { return Table; }

}  // namespace platform
