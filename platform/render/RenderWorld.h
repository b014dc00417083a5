#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/core/SceneSystem.h"

namespace platform {

class Camera;
class ParticleSystem;
class Scene;
class SpriteRenderer;

// What a scene has to draw: its enabled cameras, sprite renderers and particle systems, in the
// order they were enabled. Each registers itself while it is enabled on an active object.
class RenderWorld final : public SceneSystem {
 public:
  explicit RenderWorld(Scene&) {}

  template <class T>
  const std::vector<T*>& All() const noexcept {
    return std::get<std::vector<T*>>(_lists);
  }
  template <class T>
  void Add(T& item) {
    auto& list = std::get<std::vector<T*>>(_lists);
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
  }
  template <class T>
  void Remove(T& item) {
    auto& list = std::get<std::vector<T*>>(_lists);
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
  }

 private:
  std::tuple<std::vector<Camera*>, std::vector<SpriteRenderer*>, std::vector<ParticleSystem*>> _lists;
};

}  // namespace platform
