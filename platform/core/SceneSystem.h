#pragma once

namespace platform {

class Component;
class GameObject;

// A per-scene engine service with its own frame phase (physics, the UI toolkit). The scene
// creates each system on first use (Scene::System<S>()) and the game loop drives them.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // One fixed step of scaled game time; called zero or more times per frame.
  virtual void FixedStep(float /*stepSeconds*/) {}
  // Once per frame after the physics, in real time.
  virtual void LateFrame(float /*unscaledDeltaSeconds*/) {}

  // Heard by the systems the scene has: what a system keeps about the objects of a tree (the
  // UI marks the hit areas below its roots) follows the tree as it is built and rearranged.
  // A component was added to an object (after its Awake, unless a construction scope is open).
  virtual void ComponentAdded(Component& /*component*/) {}
  // An object moved to another parent, with everything below it.
  virtual void ParentChanged(GameObject& /*object*/) {}
};

}  // namespace platform
