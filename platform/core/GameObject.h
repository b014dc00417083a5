#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Object.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// A scene object: a name, a transform, an active flag, a collision layer and components,
// which it owns. Created by Scene::CreateObject and destroyed with platform::Destroy.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const noexcept { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Scene& GetScene() const noexcept { return _scene; }
  Transform& GetTransform() noexcept { return _transform; }
  const Transform& GetTransform() const noexcept { return _transform; }

  bool ActiveSelf() const noexcept { return _activeSelf; }
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const noexcept;
  void SetActive(bool active);

  // The collision layer, 0 ... 31 (see the physics layer table).
  int Layer() const noexcept { return _layer; }
  void SetLayer(int layer);

  // Creates a component of type T on this object. Awake (and OnEnable) follow at once, or when
  // the scene's construction scope closes if one is open.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    // Only classes that declare an Update of their own are visited in the frame's update phase.
    component->Component::_updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    Adopt(std::move(component));
    return added;
  }

  // The first component of type T that is not being destroyed, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (component->_destroyPending) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&found](T& match) { found.push_back(&match); });
    return found;
  }
  // Calls `visit` with each component of type T that is not being destroyed, in order, without
  // the list GetComponents makes (for what runs every frame). `visit` adds or removes none.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (const auto& component : _components) {
      if (component->_destroyPending) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
    }
  }

  // The first component of type T on this object or below it, depth first; inactive objects
  // are searched only with `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const noexcept { return _components; }

  // Calls the operation `method` on every component of this object that lists it in its
  // MessageTable. No receiver at all is reported in the log.
  void SendMessage(std::string_view method, const std::optional<std::string>& argument = std::nullopt);

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void Adopt(std::unique_ptr<Component> component);
  // After a change of this object's active flag or parent: OnEnable/OnDisable for every
  // component below whose state changed.
  void OnHierarchyActivityMaybeChanged(bool wasActiveInHierarchy);
  void RefreshComponentsBelow();
  void RemoveComponent(Component& component);

  Scene& _scene;
  std::string _name;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _destroyPending = false;
  int _layer = 0;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const Transform* child : _transform.Children()) {
    if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace platform
