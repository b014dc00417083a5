/*
 * Lists the game's sprites as constant data, pairing the name the game asks for with the glyph or
 * shape it is drawn from. Three small helpers fill in the fields a kind of sprite needs and leave
 * the others empty. The atlas reads the list through Entries and files its pictures under these
 * names.
 */
#include "platform/render/SpriteTable.h"

#include <array>

namespace platform {
namespace {

// The empty overlay tells the atlas to render the glyph alone.
constexpr SpriteArt Emoji(std::string_view name, std::string_view glyph) {
  return {name, SpriteShape::Glyph, glyph, {}};
}

// Glyph and overlay stay empty, since the atlas looks just at the name and shape of a drawn
// sprite.
constexpr SpriteArt Drawn(std::string_view name, SpriteShape shape) { return {name, shape, {}, {}}; }

// The position is the overlay's top-left corner. With 0.55, 0.55 and 0.45, an overlay glyph as
// large as the base covers the span from 0.55 to 1.0, the lower right corner.
constexpr SpriteArt WithOverlay(std::string_view name, std::string_view glyph, std::string_view overlay, float x,
                                float y, float scale) {
  return {name, SpriteShape::Glyph, glyph, overlay, x, y, scale};
}

// Names must be unique, because the atlas keeps one position per name. Two names may share a
// picture, as Resume and Play do, and each then gets its own copy in the atlas. The order decides
// where a sprite lies in the image, but look-ups go by name, so entries can be moved freely. The
// array's length follows from the entries.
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
    // Buttons: white icons, tinted where they are shown.
    Drawn("Pause", SpriteShape::IconPause),
    Drawn("Resume", SpriteShape::IconPlay),
    Drawn("Play", SpriteShape::IconPlay),
    Drawn("Sound", SpriteShape::IconSound),
    Drawn("NoSound", SpriteShape::IconNoSound),
    Drawn("Abort", SpriteShape::IconCross),
    Drawn("Rate", SpriteShape::IconStar),
    Drawn("Leaderboard", SpriteShape::IconPodium),
    Drawn("Achievements", SpriteShape::IconMedal),
    Drawn("Card", SpriteShape::Card),
    Drawn("Button", SpriteShape::Button),
    Drawn("RoundButton", SpriteShape::RoundButton),
    // The screens.
    Emoji("Heart", "\u2764"),
    Emoji("HeartEmpty", "\U0001F90D"),
    Emoji("Warning", "\u26A0"),
    Emoji("Video", "\U0001F3AC"),
    Emoji("Lock", "\U0001F512"),
    Emoji("Swipe", "\U0001F446"),
    Drawn("Star", SpriteShape::Star),
    Drawn("Glow", SpriteShape::Glow),
    // The scenery.
    Drawn("Cloud", SpriteShape::Cloud),
    Drawn("Leaf", SpriteShape::Leaf),
    Drawn("Branch", SpriteShape::Branch),
    Drawn("Bough", SpriteShape::Bough),
    Drawn("Limb", SpriteShape::Limb),
    Drawn("Bead", SpriteShape::Bead),
    // The panda: its body, and its face in each pose.
    Drawn("PandaBody", SpriteShape::PandaBody),
    Emoji("Panda", "\U0001F43C"),
    Emoji("PandaStand", "\U0001F43C"),
    WithOverlay("PandaEvade", "\U0001F43C", "\U0001F4A8", 0.55f, 0.55f, 0.45f),
    WithOverlay("PandaHit", "\U0001F43C", "\U0001F4AB", 0.3f, 0.0f, 0.45f),
    WithOverlay("PandaFall", "\U0001F43C", "\U0001F4A5", 0.5f, 0.5f, 0.5f),
    // Plain shapes.
    Drawn("White", SpriteShape::Square),
    Drawn("Circle", SpriteShape::Circle),
    Drawn("RoundedRect", SpriteShape::RoundedRect),
    Drawn("Streak", SpriteShape::Streak),
};

}  // namespace

// The span points at constant data that lasts for the whole program, so callers may keep it.
std::span<const SpriteArt> SpriteTable::Entries() { return Table; }

}  // namespace platform
