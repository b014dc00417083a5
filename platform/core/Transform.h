#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace platform {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
class Transform {
 public:
  explicit Transform(GameObject& owner) noexcept : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& Owner() const noexcept { return _owner; }

  Vector3 LocalPosition() const noexcept { return _localPosition; }
  void SetLocalPosition(Vector3 position) noexcept { _localPosition = position; }
  Quaternion LocalRotation() const noexcept { return _localRotation; }
  void SetLocalRotation(Quaternion rotation) noexcept { _localRotation = rotation; }
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
  Vector3 LocalScale() const noexcept { return _localScale; }
  void SetLocalScale(Vector3 scale) noexcept { _localScale = scale; }

  // World space.
  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  // The world scale, ignoring the skew that rotated, non-uniformly scaled parents cause.
  Vector3 LossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // The world box around a rectangle of this space's plane z = 0.
  Bounds RectangleBounds(Vector2 center, Vector2 size) const;

  Transform* Parent() const noexcept { return _parent; }
  // Moves this transform under `parent` (nullptr: the scene root). With `keepWorldPose` the
  // world position, rotation and scale stay as they were; otherwise the local values do.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t ChildCount() const noexcept { return _children.size(); }
  Transform& Child(std::size_t index) const { return *_children.at(index); }
  const std::vector<Transform*>& Children() const noexcept { return _children; }
  bool IsChildOf(const Transform& ancestor) const noexcept;

 private:
  friend class GameObject;
  friend class Scene;
  void Detach() noexcept;

  GameObject& _owner;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::One();
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};

}  // namespace platform
