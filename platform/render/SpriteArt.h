#pragma once

#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Image.h"

namespace platform {

// One sprite of an atlas, by name: a glyph of the emoji font (with an optional smaller glyph
// laid over it, at `overlayX`, `overlayY` in fractions of the sprite from its top-left corner,
// `overlayScale` of its size), or a picture that `paint` paints in code; either with a rim.
struct SpriteArt {
  using Paint = Image (*)();

  std::string_view name{};
  std::string_view glyph{};
  std::string_view overlay{};
  float overlayX = 0;
  float overlayY = 0;
  float overlayScale = 0.5f;
  Paint paint = nullptr;
  // The pixels at each edge of a painted picture that keep their size when the sprite is
  // stretched (0: the whole sprite stretches).
  int border = 0;
  // A soft rim of this colour around the picture (SoftRim), which makes it larger by
  // SoftRim::Width at each edge; none while it is fully transparent.
  Color rim = Color::Clear();

  static constexpr SpriteArt Glyph(std::string_view name, std::string_view glyph) {
    return {.name = name, .glyph = glyph};
  }
  static constexpr SpriteArt GlyphWithOverlay(std::string_view name, std::string_view glyph, std::string_view overlay,
                                              float x, float y, float scale) {
    return {.name = name, .glyph = glyph, .overlay = overlay, .overlayX = x, .overlayY = y, .overlayScale = scale};
  }
  static constexpr SpriteArt Painted(std::string_view name, Paint paint, int border = 0) {
    return {.name = name, .paint = paint, .border = border};
  }
};

}  // namespace platform
