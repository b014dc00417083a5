#pragma once

namespace platform {

// A per-scene engine service with its own frame phase (physics, the UI toolkit). The scene
// creates each system on first use (Scene::System<S>()) and the game loop drives them.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // One fixed step of scaled game time; called zero or more times per frame.
  virtual void FixedStep(float /*stepSeconds*/) {}
  // Once per frame after the physics, in real time.
  virtual void LateFrame(float /*unscaledDeltaSeconds*/) {}
};

}  // namespace platform
