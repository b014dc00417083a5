#pragma once

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace game {

// The main camera and what lies behind the play field: the sky's gradient (the camera's
// background, at any aspect) and a few slow clouds.
class Sky {
 public:
  // Half the view's height in world units: on the default portrait window the view is 9
  // units wide, well inside the +/-20 where thrown objects start.
  static constexpr float HalfHeight = 8;

  static platform::Camera& Build(platform::Scene& scene);
};

}  // namespace game
