#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace common {

// Turns resource templates into live scene objects.
class PrefabsHelper {
 public:
  // A copy of the template "Prefabs/" + name in `scene`, named `name`, attached under `parent`
  // (nullptr: the scene root) with its world pose kept and local scale (1, 1, 1). Any failure
  // becomes platform::Exception("Prefab not found: " + name).
  static platform::GameObject& Instantiate(platform::Scene& scene, std::string name, platform::Transform* parent);
};

}  // namespace common
