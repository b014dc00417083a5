#pragma once

#include <string>

#include "platform/base/Object.h"
#include "platform/core/MessageTable.h"
#include "platform/time/Routine.h"

namespace platform {

class Collider2D;
class Context;
class GameClock;
class GameObject;
class Input;
class Scene;
class Transform;

// The base of every component. The scene calls the lifecycle callbacks, each inside the
// engine's guard:
//   Awake      once, when the component is created (after its scene's construction scope);
//   OnEnable   whenever it becomes enabled on an object active in the hierarchy;
//   Start      once, in the frame's start phase, before its first Update;
//   Update     every frame while enabled and active;
//   OnTriggerEnter2D  when a trigger area of its object starts touching another;
//   OnDisable  whenever it stops being enabled and active, and before OnDestroy;
//   OnDestroy  once, when it is destroyed;
//   OnApplicationPause(paused), OnApplicationQuit  for every component of the scene.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& Owner() const noexcept { return *_owner; }
  Transform& GetTransform() const noexcept;
  Scene& GetScene() const noexcept;
  // What lives as long as the process: the context its scene was made with.
  Context& GetContext() const noexcept;
  const GameClock& Clock() const noexcept;
  GameClock& MutableClock() const noexcept;
  const platform::Input& GetInput() const noexcept;
  const std::string& Name() const noexcept;

  bool Enabled() const noexcept { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const noexcept;

  // Runs `routine` on this component at once, up to its first wait.
  void StartRoutine(Routine routine);
  // Ends every routine of this component.
  void StopAllRoutines();

  // The operations that can be called on this component by name.
  virtual const MessageTable& Messages() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;

  // Delivers OnEnable or OnDisable when the enabled-and-active state has changed.
  void RefreshEnabledState();

  GameObject* _owner = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableDelivered = false;
  bool _destroyPending = false;
  bool _hasRoutines = false;
  // Its class declares an Update (see GameObject::AddComponent).
  bool _updates = false;
};

}  // namespace platform
