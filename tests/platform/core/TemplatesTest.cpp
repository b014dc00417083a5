/*
 * Registers a function that builds an object under a name, then checks that each Instantiate runs
 * it anew and returns a separate, awake object. Templates belong to one scene, so another scene
 * does not know the name.
 */
#include "platform/core/Templates.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/core/Scene.h"

namespace {

class Marker : public platform::Component {
 public:
  bool awake = false;
  int value = 0;
  int valueInAwake = -1;
  void Awake() override {
    awake = true;
    valueInAwake = value;
  }
};

TEST(Templates, MakeLiveAwakeCopiesInTheirScene) {
  platform::Scene scene;
  platform::Templates& templates = scene.System<platform::Templates>();
  templates.Register("Prefabs/Thing", [](platform::Scene& scene) -> platform::GameObject& {
    platform::GameObject& root = scene.CreateObject("Thing");
    root.GetTransform().SetLocalPosition({1, 2, 0});
    // The value is set after AddComponent returns, yet Awake must see 5 and not 0: Instantiate has
    // to hold Awake back until the function is done.
    root.AddComponent<Marker>().value = 5;
    return root;
  });
  EXPECT_TRUE(templates.Has("Prefabs/Thing"));
  EXPECT_FALSE(platform::Scene().System<platform::Templates>().Has("Prefabs/Thing")) << "another scene has none";
  platform::GameObject& first = templates.Instantiate("Prefabs/Thing");
  platform::GameObject& second = templates.Instantiate("Prefabs/Thing");
  EXPECT_NE(&first, &second);
  EXPECT_TRUE(first.GetComponent<Marker>()->awake);
  EXPECT_EQ(first.GetComponent<Marker>()->valueInAwake, 5);
  EXPECT_EQ(second.GetTransform().LocalPosition(), platform::Vector3(1, 2, 0));
  EXPECT_THROW(templates.Instantiate("Prefabs/Nothing"), platform::ArgumentException);
}

}  // namespace
