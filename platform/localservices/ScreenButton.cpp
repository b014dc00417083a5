/*
 * Turns pointer events into clicks and a pressed look. The _pressed flag links them: a press sets
 * it, dragging off clears it, and a release clicks only if it is still set.
 */
#include "platform/localservices/ScreenButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

constexpr float PressedScale = 0.95f;
constexpr float PressedShade = 0.88f;

}  // namespace

void ScreenButton::OnPress(bool down) {
  if (down) {
    ShowPressed(true);
    return;
  }
  // Read before ShowPressed clears it. The look is restored before OnClick runs, since the handler
  // may close the button's screen.
  const bool clicked = _pressed;
  ShowPressed(false);
  if (clicked && OnClick) OnClick();
}

void ScreenButton::OnDragOut() { ShowPressed(false); }

void ScreenButton::ShowPressed(bool pressed) {
  // Without this, a repeated press would save the darkened colour as the released one: a channel
  // of 1 would go to 0.88, then 0.7744, and return only to 0.88.
  if (pressed == _pressed) return;
  _pressed = pressed;
  GetTransform().SetLocalScale(Vector3::One() * (pressed ? PressedScale : 1.0f));
  Sprite* sprite = Owner().GetComponent<Sprite>();
  if (!sprite) return;
  if (pressed) {
    _released = sprite->GetColor();
    sprite->SetColor({_released.r * PressedShade, _released.g * PressedShade, _released.b * PressedShade, _released.a});
  } else {
    sprite->SetColor(_released);
  }
}

}  // namespace platform
