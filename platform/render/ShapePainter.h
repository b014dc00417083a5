#pragma once

#include "platform/base/Image.h"
#include "platform/render/SpriteTable.h"

namespace platform {

// Draws the atlas's shapes (every SpriteShape but Glyph) in code, with smoothed edges.
class ShapePainter {
 public:
  // The picture of `shape`; `border` receives the pixels at each edge that keep their size
  // when the sprite is stretched (0: the whole sprite stretches). Throws ArgumentException for
  // SpriteShape::Glyph.
  static Image Paint(SpriteShape shape, int& border);
};

}  // namespace platform
