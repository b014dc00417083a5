/*
 * Keeps the objects and components of one scene and takes them through their lives. A component is
 * registered, awoken at once or when the outermost construction scope closes, started in a later
 * RunStarts once it is enabled, then updated each frame while it stays so. Destroy only queues;
 * RunDestroys does the work at one point of the frame. Objects own their components, while the
 * scene's lists hold plain pointers, so destruction must clear a component from every list before
 * it is freed. It leaves nullptr there, and the lists are compacted later.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/Guard.h"

namespace platform {
namespace {

// Keeps the order of the rest but shifts their indexes, so it is called only after the loops over
// a list are done.
template <class T>
void Compact(std::vector<T*>& items) {
  items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
}

}  // namespace

Scene::Scene(Context& context) : _context(context) {
  // The first scene of a context becomes current by itself; a later one has to call MakeCurrent.
  if (!_context._currentScene) _context._currentScene = this;
}

Scene::Scene() : _ownContext(std::make_unique<Context>()), _context(*_ownContext) { _context._currentScene = this; }

Scene::~Scene() {
  // Makes CreateObject throw from here on, so that an OnDestroy cannot add objects and keep the
  // loop below from ending.
  _tearingDown = true;
  // Roots first, in creation order; each takes its subtree with it.
  while (!_objects.empty()) {
    GameObject* root = nullptr;
    // The search starts afresh for each root, since DestroyNow erases from _objects.
    for (const auto& object : _objects) {
      if (!object->GetTransform().Parent()) {
        root = object.get();
        break;
      }
    }
    MarkPending(*root);
    DestroyNow(*root);
  }
  if (_context._currentScene == this) _context._currentScene = nullptr;
}

void Scene::MakeCurrent() noexcept { _context._currentScene = this; }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  if (_tearingDown) throw InvalidOperationException("No object can be created while the scene is torn down.");
  _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *_objects.back();
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

Scene::ConstructionScope::ConstructionScope(Scene& scene) noexcept : _scene(scene) { ++_scene._constructionDepth; }

Scene::ConstructionScope::~ConstructionScope() {
  // Only the outermost scope goes on: with two open, the inner one takes the depth from 2 to 1 and
  // returns, the outer one from 1 to 0 and wakes the queue.
  if (--_scene._constructionDepth > 0) return;
  // Awake may create more components; those join the queue and are handled in this loop.
  for (std::size_t i = 0; i < _scene._awaitingAwake.size(); ++i) {
    // An Awake may open a scope of its own, which walks this same queue from the front and clears
    // it. Awaken skips those already awoken, and this loop then ends because the size is 0.
    if (Component* component = _scene._awaitingAwake[i]) _scene.Awaken(*component);
  }
  _scene._awaitingAwake.clear();
}

void Scene::Register(Component& component) {
  // Listed before Awaken runs, so that a component comes ahead of those its own Awake adds.
  // _updates must be set by then, which is why AddComponent sets it before Adopt.
  _components.push_back(&component);
  if (component._updates) _updating.push_back(&component);
  _awaitingStart.push_back(&component);
  if (_constructionDepth > 0) {
    _awaitingAwake.push_back(&component);
  } else {
    Awaken(component);
  }
  // By index: a system made in Awake (or by another system) hears of the component too.
  for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->ComponentAdded(component);
}

void Scene::NotifyParentChanged(GameObject& object) {
  for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->ParentChanged(object);
}

void Scene::Awaken(Component& component) {
  if (component._awoken || component._destroyPending) return;
  // Set before the call, so that a nested pass over the queue during Awake does not wake the
  // component twice.
  component._awoken = true;
  Guarded([&] { component.Awake(); });
  component.RefreshEnabledState();
}

GameObject* Scene::FindObject(std::string_view name) const {
  for (const auto& object : _objects) {
    // The earliest created wins when names repeat. ActiveInHierarchy depends on the ancestors too,
    // so it is asked last, only for a matching name.
    if (!object->_destroyPending && object->Name() == name && object->ActiveInHierarchy()) return object.get();
  }
  return nullptr;
}

// With a delay of 0.5 at clock time 10 the object is due at 10.5 and goes in the first RunDestroys
// at or after that. A negative delay counts as none. Until then the object stays fully alive, so
// the caller may go on using it.
void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds > 0) {
    _timedDestroys.push_back({_clock.TimeAsDouble() + delaySeconds, &object, nullptr});
  } else {
    _pendingObjects.emplace_back(&object);
  }
}

void Scene::Destroy(Component& component, float delaySeconds) {
  if (delaySeconds > 0) {
    _timedDestroys.push_back({_clock.TimeAsDouble() + delaySeconds, nullptr, &component});
  } else {
    _pendingComponents.emplace_back(&component);
  }
}

void Scene::RunStarts() {
  // The count is taken first: components added by a Start wait for the next call.
  const std::size_t count = _awaitingStart.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _awaitingStart[i];
    if (!component) continue;
    if (component->_destroyPending) {
      _awaitingStart[i] = nullptr;
    } else if (component->_awoken && component->_enableDelivered) {
      // Taken off the list before Start runs. A component that is not yet awoken or enabled keeps
      // its entry and is tried again next frame.
      _awaitingStart[i] = nullptr;
      component->_started = true;
      Guarded([component] { component->Start(); });
    }
  }
  // Also drops the gaps that DestroyNow left here, as RunDestroys does not compact this list.
  Compact(_awaitingStart);
}

void Scene::RunUpdates() {
  const std::size_t count = _updating.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _updating[i];
    // The delivered enable state is the component's enabled-and-active state, kept current by
    // every change of either, without walking up the hierarchy.
    if (component && component->_started && !component->_destroyPending && component->_enableDelivered) {
      Guarded([component] { component->Update(); });
    }
  }
}

void Scene::RunDestroys() {
  const double now = _clock.TimeAsDouble();
  for (auto it = _timedDestroys.begin(); it != _timedDestroys.end();) {
    if (it->due <= now) {
      // Each entry names an object or a component, never both.
      if (it->object) _pendingObjects.push_back(it->object);
      if (it->component) _pendingComponents.push_back(it->component);
      it = _timedDestroys.erase(it);
    } else {
      ++it;
    }
  }
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
    // The lists are emptied before any callback runs, so what an OnDestroy queues goes into the
    // next round and does not disturb the loops over this batch.
    const auto components = std::exchange(_pendingComponents, {});
    const auto objects = std::exchange(_pendingObjects, {});
    for (const Ref<Component>& component : components) {
      if (component && !component->_destroyPending) DestroyNow(*component);
    }
    for (const Ref<GameObject>& object : objects) {
      // Tested at its turn, because an earlier entry of the batch may have taken this object along
      // with its parent.
      if (object && !object->_destroyPending) {
        MarkPending(*object);
        DestroyNow(*object);
      }
    }
  }
  // One pass for however many were destroyed, and only now, when the destroy loops are over.
  if (_componentsDestroyed) {
    Compact(_components);
    Compact(_updating);
    _componentsDestroyed = false;
  }
}

// Marks the whole subtree before the first callback, so FindObject no longer returns any of it.
// The components' own flags stay unset until each is destroyed, so GetComponent still finds a
// sibling that is waiting its turn.
void Scene::MarkPending(GameObject& object) {
  object._destroyPending = true;
  for (Transform* child : object.GetTransform().Children()) MarkPending(child->Owner());
}

void Scene::DestroyNow(GameObject& object) {
  // Children go first, so that a parent outlives everything below it.
  while (!object.GetTransform().Children().empty()) {
    DestroyNow(object.GetTransform().Children().back()->Owner());
  }
  while (!object._components.empty()) DestroyNow(*object._components.back());
  // Takes the object out of its parent's children, which is what lets the parent's loop above come
  // to an end.
  object.GetTransform().Detach();
  // Must come last: _objects owns the object, and erasing it there ends its life.
  ForgetObject(object);
}

void Scene::DestroyNow(Component& component) {
  if (component._enableDelivered) {
    // Cleared before the call, so that OnDisable is not delivered a second time.
    component._enableDelivered = false;
    Guarded([&] { component.OnDisable(); });
  }
  // Set between the two callbacks: GetComponent still returns this component during OnDisable, but
  // not during OnDestroy. One that never awoke gets no OnDestroy.
  component._destroyPending = true;
  if (component._awoken) Guarded([&] { component.OnDestroy(); });
  component.StopAllRoutines();
  // Replaced by nullptr instead of erased, so that the indexes of the other components do not
  // move.
  std::replace(_components.begin(), _components.end(), &component, static_cast<Component*>(nullptr));
  _componentsDestroyed = true;
  if (component._updates)
    std::replace(_updating.begin(), _updating.end(), &component, static_cast<Component*>(nullptr));
  std::replace(_awaitingStart.begin(), _awaitingStart.end(), &component, static_cast<Component*>(nullptr));
  // Covers a component destroyed while a construction scope is open; the scope's loop skips the
  // nullptr.
  std::replace(_awaitingAwake.begin(), _awaitingAwake.end(), &component, static_cast<Component*>(nullptr));
  // Last, since the owner holds the component's unique_ptr; DestroyNow for objects also counts on
  // its list getting shorter here.
  component.Owner().RemoveComponent(component);
}

void Scene::ForgetObject(GameObject& object) {
  const auto found =
      std::find_if(_objects.begin(), _objects.end(), [&](const auto& owned) { return owned.get() == &object; });
  if (found != _objects.end()) _objects.erase(found);
}

void Scene::BroadcastApplicationPause(bool paused) {
  // A copy, because a handler may add components and make _components reallocate. Those added
  // meanwhile are not told, and a Destroy from a handler only queues, so the copied pointers stay
  // valid.
  const std::vector<Component*> components = _components;
  for (Component* component : components) {
    if (component && component->_awoken) Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void Scene::BroadcastApplicationQuit() {
  const std::vector<Component*> components = _components;
  for (Component* component : components) {
    // Only _awoken is asked, so disabled components and those on inactive objects hear of the quit
    // too, if they were ever awoken.
    if (component && component->_awoken) Guarded([&] { component->OnApplicationQuit(); });
  }
}

void Destroy(GameObject& object, float delaySeconds) { object.GetScene().Destroy(object, delaySeconds); }

void Destroy(Component& component, float delaySeconds) { component.GetScene().Destroy(component, delaySeconds); }

}  // namespace platform
