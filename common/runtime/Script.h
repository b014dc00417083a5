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

  // The first active T in the current scene, or nullptr. Not cached.
  template <class T>
  static T* Find() {
    platform::Scene* scene = platform::Scene::Current();
    return scene ? scene->FindObjectOfType<T>() : nullptr;
  }

  // Find<T>() run once per type for the scene being played: the first result is kept, also
  // when it found nothing, and returned until a new scene starts, even once its component is
  // destroyed.
  template <class T>
  static platform::Ref<T> FindSingle() {
    auto& cache = Cache();
    auto entry = cache.find(typeid(T));
    if (entry == cache.end()) entry = cache.emplace(typeid(T), platform::Ref<T>(Find<T>())).first;
    if (const auto* found = std::any_cast<platform::Ref<T>>(&entry->second)) return *found;
    throw platform::InvalidCastException();
  }

  // What FindSingle has found so far, one entry per type: a platform::Ref of that type.
  static const std::map<std::type_index, std::any>& ScriptCache() { return Cache(); }

 protected:
  static int GetId();

 private:
  static std::map<std::type_index, std::any>& Cache();
  static int _id;
};

}  // namespace common
