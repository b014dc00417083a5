#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace platform {

// The root of a UI tree. Below it positions and sizes are in UI units, with (0, 0) at the
// screen's centre and y upwards. Screens are laid out in a design column of ColumnWidth x
// VirtualHeight units (9:16), which fits any window: the scale is the largest at which it
// does, so a window of 9:16 or wider is 1000 units high and as wide as its aspect gives, and
// a narrower one is ColumnWidth wide and higher than 1000. Widgets kept to the screen's edges
// (hearts, buttons) keep to the safe area instead: the screen, but no wider than
// SafeAspect, so that on a wide window they stay near the play field rather than in far
// corners. The root's object stays at the world origin unscaled. Widgets draw in hierarchy
// order, later ones on top; hit areas are the Collider2Ds below.
class UIRoot : public Component {
 public:
  static constexpr float VirtualHeight = 1000;
  static constexpr float ColumnWidth = VirtualHeight * 9 / 16;
  static constexpr float SafeAspect = 4.0f / 3;

  // Pixels per UI unit on a screen of `width` x `height` pixels (the current screen's by
  // default).
  static float PixelsPerUnit(int width, int height);
  static float PixelsPerUnit();
  // The current screen's size in UI units.
  static Vector2 ScreenSize();
  // The safe area's size in UI units, centred on the screen.
  static Vector2 SafeSize();
  // A pixel position (origin at the bottom-left) in UI units, and back.
  static Vector2 ScreenToUI(Vector2 pixels);
  static Vector2 UIToScreen(Vector2 units);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
