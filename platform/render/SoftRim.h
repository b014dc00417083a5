#pragma once

#include "platform/base/Color.h"
#include "platform/base/Image.h"

namespace platform {

// A soft rim around the opaque part of a picture, so that it stands out from any background:
// solid near the picture's edge, fading out over the rim's outer half.
class SoftRim {
 public:
  // The pixels the rim adds at each edge of the picture.
  static constexpr int Width = 6;

  // `picture` over its rim in `color`, Width pixels larger at each edge.
  static Image Around(const Image& picture, const Color& color);
};

}  // namespace platform
