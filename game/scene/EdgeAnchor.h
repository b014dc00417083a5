#pragma once

#include "platform/core/Component.h"

namespace game {

// Keeps a UI object at a fixed distance from the left or right edge of the screen, whatever
// its width: x = Side x half the UI width + Offset (Side -1 the left edge, 1 the right).
class EdgeAnchor final : public platform::Component {
 public:
  float Side = -1;
  float Offset = 0;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
