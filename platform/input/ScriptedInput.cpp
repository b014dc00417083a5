/*
 * Queues input calls as closures and replays them in order, one frame's batch per Poll.
 */
#include "platform/input/ScriptedInput.h"

namespace platform {

void ScriptedInput::Tap(KeyCode key) {
  Press(key);
  _afterNext.push_back([key](Input& in) { in.SetKey(key, false); });
}

void ScriptedInput::PointerDown(Vector2 pixels) {
  Queue([pixels](Input& in) {
    // The position goes first because SetPointerButton tests the cover at the current position.
    in.SetPointerPosition(pixels);
    in.SetPointerButton(true);
  });
}

void ScriptedInput::PointerMove(Vector2 pixels) {
  Queue([pixels](Input& in) { in.SetPointerPosition(pixels); });
}

void ScriptedInput::PointerUp(Vector2 pixels) {
  Queue([pixels](Input& in) {
    in.SetPointerPosition(pixels);
    in.SetPointerButton(false);
  });
}

void ScriptedInput::Poll(Input& input) {
  const auto events = std::move(_next);
  _next = std::move(_afterNext);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  _afterNext.clear();
  for (const auto& event : events) event(input);
}

}  // namespace platform
