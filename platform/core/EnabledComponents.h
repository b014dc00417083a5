#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/SceneSystem.h"

namespace platform {

class Scene;

// The components of one kind that are enabled on active objects of a scene, in the order they
// were enabled: what a later phase walks instead of the whole scene (drawing walks the cameras,
// sprite renderers and particle systems). Kept in core, so that a component registers without
// knowing who reads the list. A component joins in OnEnable and leaves in OnDisable:
//
//   void Camera::OnEnable() { GetScene().System<EnabledComponents<Camera>>().Add(*this); }
//   void Camera::OnDisable() { GetScene().System<EnabledComponents<Camera>>().Remove(*this); }
template <class T>
class EnabledComponents final : public SceneSystem {
 public:
  explicit EnabledComponents(Scene&) {}

  const std::vector<T*>& All() const noexcept { return _items; }
  void Add(T& item) {
    if (std::find(_items.begin(), _items.end(), &item) == _items.end()) _items.push_back(&item);
  }
  void Remove(T& item) { _items.erase(std::remove(_items.begin(), _items.end(), &item), _items.end()); }

 private:
  std::vector<T*> _items;
};

}  // namespace platform
