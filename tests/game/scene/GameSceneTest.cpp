#include <gtest/gtest.h>

#include "game/scene/GameScene.h"
#include "tests/support/HeadlessWorld.h"

namespace {

struct SceneFixture : ::testing::Test {
  gptest::HeadlessWorld world;
  game::GameScene parts = game::GameScene::Build(world.scene);
};

TEST_F(SceneFixture, Probe) {
  world.Frames(2);
  parts.engine->Play();
  world.Seconds(1);
  parts.engine->Stop(3);
  world.Seconds(1);
  EXPECT_NEAR(parts.field.stage->GetTransform().LocalPosition().y, -15, 0.01);
}

}  // namespace
