#pragma once

#include "common/runtime/Script.h"

namespace common {

// A component that exists once and is reached through Instance().
template <class T>
class SingleScript : public Script {
 public:
  // The first T found; the search runs again on every call until one is found. Once found,
  // that reference is returned until a new scene starts, even after it is destroyed.
  static platform::Ref<T> Instance() {
    [[maybe_unused]] static const bool resetsWithTheScene =
        (platform::Scene::ResetWithEveryScene([] { _instance = platform::Ref<T>(); }), true);
    if (!_instance.IsSet()) _instance = Find<T>();
    return _instance;
  }

 private:
  static inline platform::Ref<T> _instance;
};

}  // namespace common
