#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace game {

// Keeps a UI object at a fixed distance from edges of the UI's safe area (or of the whole
// screen), whatever the window's shape: its position is Side x half the area's size + Offset,
// where a side of -1 is the left or bottom edge, 1 the right or top one, 0 the centre line.
class EdgeAnchor final : public platform::Component {
 public:
  platform::Vector2 Side{-1, 0};
  platform::Vector2 Offset;
  bool WholeScreen = false;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
