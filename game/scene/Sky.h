#pragma once

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace game {

// The main camera and what lies behind the play field: the sky's gradient (the camera's
// background, at any aspect) and a few slow clouds.
class Sky {
 public:
  // Half the view's height in world units on windows of 9:16 and wider (narrower ones see
  // more sky above and below, see ViewFit): the default portrait window's view is 9 units
  // wide, and a 21:9 one's 37, inside the +/-20 where thrown objects start.
  static constexpr float HalfHeight = 8;

  static platform::Camera& Build(platform::Scene& scene);
};

}  // namespace game
