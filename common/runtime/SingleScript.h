#pragma once

#include "common/runtime/Script.h"

namespace common {

// A component that exists once in a scene and is reached through Instance().
template <class T>
class SingleScript : public Script {
 public:
  // The first T found in `scene`; the search runs again on every call until one is found. Once
  // found, that reference is returned for the scene's life, even after it is destroyed.
  static platform::Ref<T> Instance(platform::Scene& scene) {
    platform::Ref<T>& instance = scene.System<Found>().instance;
    if (!instance.IsSet()) instance = Find<T>(scene);
    return instance;
  }

 private:
  struct Found final : platform::SceneSystem {
    explicit Found(platform::Scene&) {}
    platform::Ref<T> instance;
  };
};

}  // namespace common
