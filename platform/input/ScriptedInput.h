#pragma once

#include <functional>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/input/Input.h"

namespace platform {

// Input for tests and simulations: what is queued here happens in the next frame.
//
//   input.Press(KeyCode::LeftArrow);          // down in the next frame
//   input.PointerDown({100, 400});            // a touch begins there in the next frame
class ScriptedInput final : public InputSource {
 public:
  void Press(KeyCode key) {
    Queue([key](Input& in) { in.SetKey(key, true); });
  }
  void Release(KeyCode key) {
    Queue([key](Input& in) { in.SetKey(key, false); });
  }
  // Down in the next frame, up in the frame after.
  void Tap(KeyCode key);
  void PointerDown(Vector2 pixels);
  void PointerMove(Vector2 pixels);
  void PointerUp(Vector2 pixels);

  void Poll(Input& input) override;

 private:
  void Queue(std::function<void(Input&)> event) { _next.push_back(std::move(event)); }

  std::vector<std::function<void(Input&)>> _next;
  std::vector<std::function<void(Input&)>> _afterNext;
};

}  // namespace platform
