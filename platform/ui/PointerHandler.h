#pragma once

namespace platform {

// Implemented by components that answer the pointer on their object's UI hit area (a
// Collider2D below a UIRoot). The UI reports only while the hit area is enabled.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // The pointer went down on the hit area (true), or the pointer that went down there went up,
  // wherever it is now (false).
  virtual void OnPress(bool down) = 0;
  // The pointer that went down on the hit area left it while held; reported once per press.
  virtual void OnDragOut() {}
};

}  // namespace platform
