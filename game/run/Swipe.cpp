/*
 * Follows one touch from frame to frame: a press inside the area arms it, and crossing the
 * threshold or lifting the pointer disarms it.
 */
#include "game/run/Swipe.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace game {

void Swipe::Update() {
  const platform::Input& input = GetInput();
  if (input.PointerWentDown()) {
    const platform::Vector2 pixels = input.PointerPosition();
    const platform::Vector3 world = platform::Camera::Main(GetScene()).ScreenToWorldPoint({pixels.x, pixels.y, 0});
    const platform::Bounds area = Require<platform::Collider2D>("2D area").GetBounds();
    // Only the plane counts: the area's depth is not the camera's.
    if (area.Contains({world.x, world.y, area.center.z})) {
      _position = pixels;
      _pressed = true;
    }
  }
  // Releasing never fires.
  if (input.PointerWentUp()) {
    _pressed = false;
    return;
  }
  if (!_pressed) return;
  // Start minus current, so a move to the left is positive: from 500 to 380 gives 120, which at a
  // width of 1080 and the default Sensitivity exceeds 108 and runs OnLeft.
  const float moved = _position.x - input.PointerPosition().x;
  if (std::abs(moved) > Sensitivity * static_cast<float>(platform::Screen::Width())) {
    (moved > 0 ? OnLeft : OnRight).Execute();
    // Otherwise the same drag would fire again in the next frames.
    _pressed = false;
  }
}

}  // namespace game
