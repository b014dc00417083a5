#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSystem.h"

namespace common {

// The base of the program's own components: a process-wide unique Id and look-up helpers.
class Script : public platform::Component {
 public:
  Script() : Id(GetId()) {}

  // Unique in the process, handed out in construction order from 55556; never reused.
  const int Id;

  // The component of type T on this component's object, or nullptr.
  template <class T>
  T* Get() const {
    return Owner().GetComponent<T>();
  }

  // The component of type T on this component's object; throws NullReferenceException
  // naming `what` when there is none.
  template <class T>
  T& Require(std::string_view what) const {
    if (T* found = Get<T>()) return *found;
    throw platform::NullReferenceException(Owner().Name() + " has no " + std::string(what) + ".");
  }

  // The first active T in `scene`, or nullptr. Not cached.
  template <class T>
  static T* Find(const platform::Scene& scene) {
    return scene.FindObjectOfType<T>();
  }

  // Find<T>() run once per type in `scene`: the first result is kept, also when it found
  // nothing, and returned for the scene's life, even once its component is destroyed.
  template <class T>
  static platform::Ref<T> FindSingle(platform::Scene& scene) {
    auto& found = scene.System<FoundOnce>().found;
    auto entry = found.find(typeid(T));
    if (entry == found.end()) entry = found.emplace(typeid(T), platform::Ref<T>(Find<T>(scene))).first;
    if (const auto* ref = std::any_cast<platform::Ref<T>>(&entry->second)) return *ref;
    throw platform::InvalidCastException();
  }

  // What FindSingle has found so far in `scene`, one entry per type: a platform::Ref of that type.
  static const std::map<std::type_index, std::any>& ScriptCache(platform::Scene& scene) {
    return scene.System<FoundOnce>().found;
  }

 protected:
  static int GetId();

 private:
  // What FindSingle found, kept with the scene it was found in.
  struct FoundOnce final : platform::SceneSystem {
    explicit FoundOnce(platform::Scene&) {}
    std::map<std::type_index, std::any> found;
  };

  static int _id;
};

}  // namespace common
