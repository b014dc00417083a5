#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/run/GameRandom.h"
#include "game/scene/GameScene.h"
#include "platform/base/Vector3.h"
#include "platform/core/Screen.h"
#include "tests/support/DesktopServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

// The world objects placed by the view's edges: the corner branches and the gusts' sources.
constexpr std::array<const char*, 4> EdgeObjects = {"BranchLeft", "BranchRight", "WindLeft", "WindRight"};

struct EdgeScene {
  gptest::LogCapture log;
  gptest::HeadlessWorld world;
  gptest::DesktopServices services{world.scene};

  EdgeScene(int width, int height) {
    world.backend.SetScreenSize(width, height);
    game::GameRandom::Of(world.scene).Seed(1);
    game::GameScene::Build(world.scene, {});
    world.Frames(1);
  }
  ~EdgeScene() { world.backend.SetScreenSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight); }

  platform::Vector3 PositionOf(const char* name) const {
    return world.scene.FindObject(name)->GetTransform().Position();
  }
};

struct Shape {
  int width, height;
};

// A window that changes shape after the scene is built (full screen, a phone turned) puts the
// edge objects where a scene built at the new shape has them, both ways.
TEST(ViewAnchor, EdgeObjectsFollowTheWindowWhenItChangesShape) {
  constexpr std::array<std::array<Shape, 2>, 2> Changes = {{{{{540, 960}, {1280, 720}}}, {{{1280, 720}, {390, 844}}}}};
  for (const auto& [from, to] : Changes) {
    SCOPED_TRACE(std::to_string(from.width) + "x" + std::to_string(from.height) + " to " + std::to_string(to.width) +
                 "x" + std::to_string(to.height));
    EdgeScene built(to.width, to.height);
    EdgeScene changed(from.width, from.height);
    changed.world.backend.SetScreenSize(to.width, to.height);
    changed.world.Frames(1);
    for (const char* name : EdgeObjects) {
      SCOPED_TRACE(name);
      const platform::Vector3 expected = built.PositionOf(name);
      const platform::Vector3 actual = changed.PositionOf(name);
      EXPECT_NEAR(actual.x, expected.x, 1e-4f);
      EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
  }
}

}  // namespace
