/*
 * Copies a named template into a scene and fits it under a parent, undoing the copy on failure.
 */
#include "common/runtime/PrefabsHelper.h"

#include "platform/base/Exceptions.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"

namespace common {

platform::GameObject& PrefabsHelper::Instantiate(platform::Scene& scene, std::string name,
                                                 platform::Transform* parent) {
  // The copy is named Lighthouse1A too, since the name itself is replaced.
  if (name == "Buildings/Lighthouse/Lighthouse2A") name = "Buildings/Lighthouse/Lighthouse1A";
  platform::GameObject* copy = nullptr;
  try {
    copy = &scene.System<platform::Templates>().Instantiate("Prefabs/" + name);
    copy->SetName(name);
    copy->GetTransform().SetParent(parent, true);
    // Comes after SetParent, which changes the local scale to keep the world pose.
    copy->GetTransform().SetLocalScale(platform::Vector3::One());
    return *copy;
  } catch (...) {
    // A half-made copy does not stay in the scene.
    if (copy) platform::Destroy(*copy);
    throw platform::Exception("Prefab not found: " + name);
  }
}

}  // namespace common
