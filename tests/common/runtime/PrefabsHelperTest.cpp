/*
 * Registers small templates in a bare scene and checks what PrefabsHelper makes of them: the name,
 * parent, position and scale of the copy, one rewritten name, and the failure for a template that
 * isn't there.
 */
#include "common/runtime/PrefabsHelper.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "platform/core/Scene.h"
#include "platform/core/Templates.h"

namespace {

// Position and scale differ from the defaults, so a copy shows which of the two is kept and which
// is reset.
platform::GameObject& BuildScaledThing(platform::Scene& scene) {
  platform::GameObject& root = scene.CreateObject("template");
  root.GetTransform().SetLocalPosition({3, 4, 0});
  root.GetTransform().SetLocalScale({2, 2, 2});
  return root;
}

TEST(PrefabsHelper, MakesANamedCopyUnderTheParentWithUnitScale) {
  platform::Scene scene;
  scene.System<platform::Templates>().Register("Prefabs/Balls/Tomato", BuildScaledThing);
  platform::GameObject& parent = scene.CreateObject("Balls");
  parent.GetTransform().SetLocalPosition({1, 1, 0});
  platform::GameObject& copy = common::PrefabsHelper::Instantiate(scene, "Balls/Tomato", &parent.GetTransform());
  EXPECT_EQ(copy.Name(), "Balls/Tomato");
  EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
  // With the parent at (1, 1, 0) a kept local position would give (4, 5, 0) here.
  EXPECT_EQ(copy.GetTransform().Position(), platform::Vector3(3, 4, 0)) << "the world position is kept";
  EXPECT_EQ(copy.GetTransform().LocalScale(), platform::Vector3::One());
}

TEST(PrefabsHelper, RewritesTheOneLighthouseName) {
  platform::Scene scene;
  // Only 1A is registered, so asking for 2A succeeds through the rewritten name alone.
  scene.System<platform::Templates>().Register("Prefabs/Buildings/Lighthouse/Lighthouse1A", BuildScaledThing);
  EXPECT_EQ(common::PrefabsHelper::Instantiate(scene, "Buildings/Lighthouse/Lighthouse2A", nullptr).Name(),
            "Buildings/Lighthouse/Lighthouse1A");
}

TEST(PrefabsHelper, AMissingTemplateIsAGeneralFailureNamingIt) {
  platform::Scene scene;
  try {
    common::PrefabsHelper::Instantiate(scene, "Balls/Nothing", nullptr);
    FAIL() << "no failure";
  } catch (const platform::Exception& error) {
    // The catch also takes derived exceptions; comparing the types insists on the base class
    // itself.
    EXPECT_EQ(typeid(error), typeid(platform::Exception));
    EXPECT_STREQ(error.what(), "Prefab not found: Balls/Nothing");
  }
  EXPECT_TRUE(scene.Objects().empty());
}

}  // namespace
