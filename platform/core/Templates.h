#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/SceneSystem.h"

namespace platform {

class GameObject;
class Scene;

// The object templates of a scene, registered by path when the scene is built and copied into
// it on demand.
//
//   platform::Templates& templates = scene.System<platform::Templates>();
//   templates.Register("Prefabs/Cloud", [](platform::Scene& scene) -> platform::GameObject& {
//     return scene.CreateObject("Cloud");
//   });
//   platform::GameObject& cloud = templates.Instantiate("Prefabs/Cloud");
class Templates final : public SceneSystem {
 public:
  // Builds one live copy of a template in `scene` (at the template's own position, rotation
  // and scale) and returns its root object.
  using Builder = std::function<GameObject&(Scene& scene)>;

  explicit Templates(Scene& scene) : _scene(scene) {}

  void Register(std::string path, Builder builder);
  bool Has(std::string_view path) const;
  // A new copy of the template at `path`; its components are awake when this returns.
  // Throws ArgumentException when no template has that path.
  GameObject& Instantiate(std::string_view path);

 private:
  Scene& _scene;
  std::map<std::string, Builder, std::less<>> _builders;
};

}  // namespace platform
