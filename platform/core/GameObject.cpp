/*
 * Owns an object's components and turns changes of activity into callbacks. SetActive compares
 * activity in the hierarchy before and after, and only a difference walks down the tree, where
 * each component decides in RefreshEnabledState whether OnEnable or OnDisable is due. Messages
 * sent by name are looked up in each component's MessageTable.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const noexcept {
  for (const Transform* t = &_transform; t; t = t->Parent()) {
    if (!t->Owner()._activeSelf) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Taken before the flag changes. Under an inactive parent the result is false both times, so no
  // callback runs.
  const bool wasActive = ActiveInHierarchy();
  _activeSelf = active;
  OnHierarchyActivityMaybeChanged(wasActive);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("A layer is a number from 0 to 31.");
  _layer = layer;
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
  if (_destroyPending) throw InvalidOperationException("Cannot add a component to an object that is being destroyed.");
  // Set before Register, which may run Awake at once, and Awake reaches the scene through its
  // owner.
  component->_owner = this;
  Component& added = *component;
  _components.push_back(std::move(component));
  _scene.Register(added);
}

void GameObject::OnHierarchyActivityMaybeChanged(bool wasActiveInHierarchy) {
  if (ActiveInHierarchy() != wasActiveInHierarchy) RefreshComponentsBelow();
}

void GameObject::RefreshComponentsBelow() {
  // Snapshot: a callback may add components or children.
  std::vector<Component*> components;
  for (const auto& component : _components) components.push_back(component.get());
  for (Component* component : components) component->RefreshEnabledState();
  const std::vector<Transform*> children = _transform.Children();
  for (Transform* child : children) {
    // A child whose own flag is off was inactive before and stays so, and with it everything
    // below.
    if (child->Owner()._activeSelf) child->Owner().RefreshComponentsBelow();
  }
}

void GameObject::RemoveComponent(Component& component) {
  // Erasing the pointer deletes the component; one that is not in the list is left alone.
  const auto found = std::find_if(_components.begin(), _components.end(),
                                  [&](const auto& owned) { return owned.get() == &component; });
  if (found != _components.end()) _components.erase(found);
}

void GameObject::SendMessage(std::string_view method, const std::optional<std::string>& argument) {
  // Collected first, so that a receiver that adds or removes components does not disturb the loop
  // over _components.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : _components) {
    if (!component->_destroyPending && component->Messages().Find(method)) receivers.emplace_back(component.get());
  }
  if (receivers.empty()) {
    Log::Error("SendMessage " + std::string(method) + " has no receiver on " + _name + ".");
    return;
  }
  for (const Ref<Component>& receiver : receivers) {
    if (Component* target = receiver.Get()) (*target->Messages().Find(method))(*target, argument);
  }
}

}  // namespace platform
