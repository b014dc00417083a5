#pragma once

#include <string>
#include <string_view>

#include "game/scene/Widgets.h"
#include "platform/base/Color.h"
#include "platform/core/GameObject.h"

namespace game {

// A pill-shaped badge with one localized line, laid across the top edge of a card so that it
// reads before the card's title: the new record on the result, the terms of a continue on its
// offer.
class Ribbon {
 public:
  static constexpr float Height = 64;

  // The ribbon `width` wide centred at `at` on `card`, filled with `fill`, its text of
  // `fontSize` in `ink`.
  static platform::GameObject& Build(Widgets& widgets, std::string name, platform::GameObject& card,
                                     platform::Vector2 at, float width, std::string_view key, float fontSize,
                                     const platform::Color& fill, const platform::Color& ink);
};

}  // namespace game
