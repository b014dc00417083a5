/*
 * Works out world positions, rotations and scales by walking up the parents on every call; only
 * local values are stored, so moving a parent needs no update below it. SetParent keeps _parent
 * and the parent's _children in step, then tells the owner and the scene, while Detach only
 * unlinks.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

// A zero scale cannot be undone; 0 keeps infinities and NaN out of the results.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

Vector3 Divide(Vector3 value, Vector3 by) {
  return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then move: with scale 2, no rotation and position (1, 0, 0), the point (3,
  // 0, 0) becomes (7, 0, 0).
  const Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
  return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  // The same steps undone in reverse order: 7 - 1 = 6, then 6 / 2 = 3.
  return Divide(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

// The local position is already in the parent's space, so this transform's own rotation and scale
// play no part.
Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vector3 world) { _localPosition = _parent ? _parent->InverseTransformPoint(world) : world; }

Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

Vector3 Transform::LossyScale() const {
  return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse a
  // transform as its own parent.
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(*this))
    throw InvalidOperationException("A transform cannot become a child of its own descendant.");
  if (parent && &parent->Owner().GetScene() != &_owner.GetScene()) {
    throw InvalidOperationException("A transform cannot move to another scene's hierarchy.");
  }
  // All four are read before Detach, as they depend on the old parent.
  const bool wasActive = _owner.ActiveInHierarchy();
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  Detach();
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  if (keepWorldPose) {
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    _localRotation = _parent ? _parent->Rotation().Inverse() * worldRotation : worldRotation;
    _localScale = _parent ? Divide(worldScale, _parent->LossyScale()) : worldScale;
  }
  _owner.OnHierarchyActivityMaybeChanged(wasActive);
  _owner.GetScene().NotifyParentChanged(_owner);
}

void Transform::Detach() noexcept {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  _parent = nullptr;
}

Bounds Transform::RectangleBounds(Vector2 center, Vector2 size) const {
  const Vector2 h = size * 0.5f;
  const Vector2 c = center;
  // All four corners are needed, because under rotation any of them can be the outermost.
  return Bounds::Enclosing({TransformPoint({c.x - h.x, c.y - h.y, 0}), TransformPoint({c.x + h.x, c.y - h.y, 0}),
                            TransformPoint({c.x - h.x, c.y + h.y, 0}), TransformPoint({c.x + h.x, c.y + h.y, 0})});
}

}  // namespace platform
