#pragma once

#include "platform/base/Bounds.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace platform {

class Rigidbody2D;

// The outline of a collider in its body's frame: a box (centre, half size) or a circle
// (centre, radius), with the object's scale applied.
struct ColliderShape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vector2 center;
  Vector2 halfSize;
  float radius = 0;
};

// A 2D area of the physics world. A trigger only reports contacts (OnTriggerEnter2D on the
// components of both objects); any other collider also pushes back. It takes part while it is
// enabled on an active object; disabling or destroying it takes it out at once. It moves with
// the Rigidbody2D of its object, or follows its object's transform when there is none.
// A collider marked as a hit area (the UI toolkit marks those below its roots) stays out of
// the physics world.
class Collider2D : public Component {
 public:
  bool IsHitArea() const noexcept { return _hitArea; }
  void SetHitArea(bool hitArea);
  bool IsTrigger() const noexcept { return _isTrigger; }
  void SetIsTrigger(bool trigger);
  // The shape's centre relative to the object, in its local units.
  Vector2 Offset() const noexcept { return _offset; }
  void SetOffset(Vector2 offset);

  // The world-space box around the shape (size 0 in z, at the object's depth).
  virtual Bounds GetBounds() const = 0;
  // Whether a world point (x, y) lies in the shape.
  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
  // The shape in the frame of its object, scaled by `scale`.
  virtual ColliderShape Shape(Vector3 scale) const = 0;

  // The Rigidbody2D on the same object, or nullptr.
  Rigidbody2D* AttachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Tells the physics world that the shape changed.
  void ShapeChanged();

 private:
  bool _isTrigger = false;
  bool _hitArea = false;
  Vector2 _offset;
};

}  // namespace platform
