/*
 * Turns the button states reported by input sources into per-frame down and up edges.
 */
#include "platform/input/Input.h"

namespace platform {

void Input::ButtonState::Set(bool down) noexcept {
  if (down && !held) wentDown = true;
  if (!down && held) wentUp = true;
  held = down;
}

void Input::BeginFrame() noexcept {
  for (ButtonState& key : _keys) key.wentDown = key.wentUp = false;
  _pointer.wentDown = _pointer.wentUp = false;
}

void Input::SetKey(KeyCode key, bool down) noexcept { _keys[static_cast<int>(key)].Set(down); }

void Input::SetPointerButton(bool down) noexcept {
  // Judged only at the press, before Set changes `held`, so dragging off the cover keeps it
  // covered.
  if (down && !_pointer.held) _pressCovered = _cover && _cover->Covers(_pointerPosition);
  _pointer.Set(down);
}

}  // namespace platform
