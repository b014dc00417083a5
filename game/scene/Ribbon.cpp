/*
 * Builds a pill with a localized text over it under one parent, which it returns.
 */
#include "game/scene/Ribbon.h"

namespace game {

platform::GameObject& Ribbon::Build(Widgets& w, std::string name, platform::GameObject& card, platform::Vector2 at,
                                    float width, std::string_view key, float fontSize, const platform::Color& fill,
                                    const platform::Color& ink) {
  platform::GameObject& ribbon = w.Object(std::move(name), card, at);
  w.Pill("Face", ribbon, {0, 0}, {width, Height}, fill);
  // Leaves 18 free at each end: a ribbon 300 wide gives its text 264.
  w.Text(key, ribbon, {0, 3}, width - 36, fontSize, ink);
  return ribbon;
}

}  // namespace game
