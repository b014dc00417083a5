#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/Scene.h"

namespace common {

// The references that a scene's builder sets on its components, checked once the scene is
// built: a reference left unset is a fault of the code that built it, found there and named,
// not a failure inside a later frame.
//
//   void Engine::CheckWiring(common::Wiring& wiring) const {
//     wiring.Needs("Engine.Panda", Panda).Needs("Engine.Branches", Branches, 2);
//   }
//   common::Wiring::Check(scene);   // throws "Engine.Panda is not set." when it is not
class Wiring {
 public:
  // `ref` names a live target.
  template <class T>
  Wiring& Needs(std::string_view field, const platform::Ref<T>& ref) {
    if (!ref) Missing(std::string(field));
    return *this;
  }
  // At least `count` elements, each naming a live target.
  template <class T>
  Wiring& Needs(std::string_view field, const std::vector<platform::Ref<T>>& refs, std::size_t count = 0) {
    for (std::size_t i = 0; i < std::max(count, refs.size()); ++i) {
      if (i >= refs.size() || !refs[i]) Missing(std::string(field) + "[" + std::to_string(i) + "]");
    }
    return *this;
  }

  // Has every Wired component of the scene's objects, inactive ones too, name its references;
  // throws platform::NullReferenceException naming each one missing, object by object in the
  // order they were made ("Engine.Panda is not set; UI.Score is not set.").
  static void Check(const platform::Scene& scene);

 private:
  void Missing(std::string field);

  std::vector<std::string> _missing;
};

}  // namespace common
