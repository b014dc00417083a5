#include "common/runtime/PrefabsHelper.h"

#include "platform/base/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace common {

platform::GameObject& PrefabsHelper::Instantiate(std::string name, platform::Transform* parent) {
  if (name == "Buildings/Lighthouse/Lighthouse2A") name = "Buildings/Lighthouse/Lighthouse1A";
  platform::GameObject* copy = nullptr;
  try {
    platform::Scene* scene = platform::Scene::Current();
    if (!scene) throw platform::InvalidOperationException("There is no scene.");
    copy = &platform::Resources::Instantiate("Prefabs/" + name, *scene);
    copy->SetName(name);
    copy->GetTransform().SetParent(parent, true);
    copy->GetTransform().SetLocalScale(platform::Vector3::One());
    return *copy;
  } catch (...) {
    // A half-made copy does not stay in the scene.
    if (copy) platform::Destroy(*copy);
    throw platform::Exception("Prefab not found: " + name);
  }
}

}  // namespace common
