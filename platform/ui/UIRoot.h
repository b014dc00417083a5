#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace platform {

// The root of a UI tree. Below it positions and sizes are in UI units: the screen is 1000
// units high whatever its pixels, as wide as its aspect ratio gives (aspect x 1000), with
// (0, 0) at its centre and y upwards. The root's object stays at the world origin unscaled.
// Widgets draw in hierarchy order, later ones on top; hit areas are the Collider2Ds below.
class UIRoot : public Component {
 public:
  static constexpr float VirtualHeight = 1000;

  // Pixels per UI unit on a screen of `screenHeight` pixels (the current screen's by default).
  static float PixelsPerUnit(int screenHeight);
  static float PixelsPerUnit();
  // A pixel position (origin at the bottom-left) in UI units, and back.
  static Vector2 ScreenToUI(Vector2 pixels);
  static Vector2 UIToScreen(Vector2 units);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
