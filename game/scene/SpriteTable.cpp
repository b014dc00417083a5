/*
 * Keeps one constant table of sprite art, the thrown kinds joined with everything else, and serves
 * it in three ways: as a span, as the input of the atlas, and as names for the service screens.
 * The table is put together by constexpr functions, so it is complete before any code runs and
 * nothing can change it afterwards. Sprites are referred to by name strings, which the compiler
 * does not check against the table.
 */
#include "game/scene/SpriteTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <tuple>

#include "game/art/IconArt.h"
#include "game/art/PandaArt.h"
#include "game/art/SceneryArt.h"
#include "game/art/ScreenArt.h"
#include "game/kinds/ThrownKinds.h"
#include "game/scene/Look.h"

namespace game {
namespace {

using platform::SpriteArt;

// With the soft rim that sets the art off from whatever is behind it.
constexpr SpriteArt Rimmed(SpriteArt art) {
  // Works on its own copy, taken by value, and returns that. Only the thrown kinds and the full
  // heart go through here; the other entries keep the rim they were made with.
  art.rim = Look::ArtRim;
  return art;
}

// Everything but the thrown kinds, in the order of the atlas.
constexpr std::array OtherArt{
    // Buttons: white icons, tinted where they are shown.
    SpriteArt::Painted("Pause", IconArt::Pause),
    SpriteArt::Painted("Resume", IconArt::Play),
    SpriteArt::Painted("Play", IconArt::Play),
    SpriteArt::Painted("Sound", IconArt::Sound),
    SpriteArt::Painted("NoSound", IconArt::NoSound),
    SpriteArt::Painted("Abort", IconArt::Cross),
    SpriteArt::Painted("Rate", IconArt::Star),
    SpriteArt::Painted("Leaderboard", IconArt::Podium),
    SpriteArt::Painted("Achievements", IconArt::Medal),
    SpriteArt::Painted("Card", ScreenArt::Card, ScreenArt::CardBorder),
    SpriteArt::Painted("Button", ScreenArt::Button, ScreenArt::ButtonBorder),
    SpriteArt::Painted("RoundButton", ScreenArt::RoundButton),
    // The screens.
    Rimmed(SpriteArt::Glyph("Heart", "\u2764")),
    SpriteArt::Painted("HeartEmpty", ScreenArt::EmptyHeart),
    SpriteArt::Glyph("Warning", "\u26A0"),
    SpriteArt::Glyph("Video", "\U0001F3AC"),
    SpriteArt::Glyph("Lock", "\U0001F512"),
    SpriteArt::Glyph("Swipe", "\U0001F446"),
    SpriteArt::Painted("Star", ScreenArt::Star),
    SpriteArt::Painted("Glow", ScreenArt::Glow),
    // The scenery.
    SpriteArt::Painted("Cloud", SceneryArt::Cloud),
    SpriteArt::Painted("Leaf", SceneryArt::Leaf),
    SpriteArt::Painted("Branch", SceneryArt::Branch),
    SpriteArt::Painted("Bough", SceneryArt::Bough),
    SpriteArt::Painted("Limb", SceneryArt::Limb),
    SpriteArt::Painted("Bead", PandaArt::Bead),
    // The panda: its body, and its face in each pose.
    SpriteArt::Painted("PandaBody", PandaArt::Body),
    SpriteArt::Glyph("Panda", "\U0001F43C"),
    SpriteArt::Glyph("PandaStand", "\U0001F43C"),
    SpriteArt::GlyphWithOverlay("PandaEvade", "\U0001F43C", "\U0001F4A8", 0.55f, 0.55f, 0.45f),
    SpriteArt::GlyphWithOverlay("PandaHit", "\U0001F43C", "\U0001F4AB", 0.3f, 0.0f, 0.45f),
    SpriteArt::GlyphWithOverlay("PandaFall", "\U0001F43C", "\U0001F4A5", 0.5f, 0.5f, 0.5f),
    // Plain shapes.
    SpriteArt::Painted("White", ScreenArt::Square),
    SpriteArt::Painted("Circle", ScreenArt::Circle),
    SpriteArt::Painted("RoundedRect", ScreenArt::RoundedRect, ScreenArt::RoundedRectBorder),
    SpriteArt::Painted("Streak", SceneryArt::Streak),
};

// Both lengths are template arguments, so the result's size follows by itself when an entry is
// added to either part. The second part starts at index First, right after the last element of the
// first.
template <std::size_t First, std::size_t Second>
constexpr std::array<SpriteArt, First + Second> Joined(const std::array<SpriteArt, First>& first,
                                                       const std::array<SpriteArt, Second>& second) {
  std::array<SpriteArt, First + Second> joined{};
  std::copy(first.begin(), first.end(), joined.begin());
  std::copy(second.begin(), second.end(), joined.begin() + First);
  return joined;
}

// Element i is the art of ThrownKinds[i], so reordering the kinds reorders the start of the table
// with them.
constexpr std::array<SpriteArt, KindCount> KindArt = [] {
  std::array<SpriteArt, KindCount> art{};
  for (std::size_t i = 0; i < art.size(); ++i) art[i] = Rimmed(ThrownKinds[i].Sprite());
  return art;
}();

// The thrown kinds first, in the kinds' order.
constexpr std::array Table = Joined(KindArt, OtherArt);

}  // namespace

// The span points into a constant that lives as long as the program, so callers may keep it.
std::span<const platform::SpriteArt> SpriteTable::Entries() { return Table; }

// Both branches build from the same Table; the folder only adds the path of the cache file.
std::shared_future<platform::SpriteAtlas> SpriteTable::MakeAtlas(
    std::launch when, const std::optional<std::filesystem::path>& dataFolder) {
  if (!dataFolder) return platform::SpriteAtlas::BuildLater(Table, when);
  return platform::SpriteAtlas::BuildLater(Table, when, *dataFolder / "cache" / "sprite-atlas.bin");
}

platform::ServiceArt SpriteTable::ForServiceScreens() {
  // The list below indexes the juggled kinds up to 2 and needs room for three names; equal sizes
  // keep both within range.
  static_assert(JuggledKinds.size() == std::tuple_size_v<decltype(platform::ServiceArt::balls)>);
  const auto ball = [](std::size_t i) { return std::string(ThrownKind::Of(JuggledKinds[i]).name); };
  // These three names must match entries of the table above, so rename them together.
  return {.mascot = "Panda", .perch = "Branch", .cloud = "Cloud", .balls = {ball(0), ball(1), ball(2)}};
}

}  // namespace game
