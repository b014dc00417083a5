#pragma once

#include <array>
#include <future>

#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/render/SceneAtlas.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"

namespace gptest {

// The engine's tests' own sprites: "White", a plain white square, and "Tomato", the emoji
// font's tomato, mostly red.
inline constexpr std::array SmallTable{
    platform::SpriteArt::Painted(
        "White",
        [] { return platform::Painter::Paint(32, 32, [](float, float) { return platform::Color::White(); }); }),
    platform::SpriteArt::Glyph("Tomato", "\U0001F345"),
};

// Draws `scene` from an atlas of SmallTable, made once in the process by the first drawing.
inline void UseSmallAtlas(platform::Scene& scene) {
  static const std::shared_future<platform::SpriteAtlas> atlas =
      std::async(std::launch::deferred, [] { return platform::SpriteAtlas::Build(SmallTable); }).share();
  scene.System<platform::SceneAtlas>().Use(atlas);
}

}  // namespace gptest
