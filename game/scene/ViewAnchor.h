#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace game {

// Keeps a world object at a fixed distance from the edges of the main camera's view, whatever
// the window's shape, also when the window changes shape (full screen, a phone turned): its
// position is Side x the view's half size (ViewFit::HalfSize) + Offset, in world units.
class ViewAnchor final : public platform::Component {
 public:
  platform::Vector2 Side;
  platform::Vector2 Offset;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
