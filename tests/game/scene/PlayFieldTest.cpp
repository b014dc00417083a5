#include "game/scene/PlayField.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "game/run/GameRandom.h"
#include "game/scene/GameScene.h"
#include "platform/base/Vector3.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "tests/support/DesktopServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

// The world objects placed by the view's sides, each this far beyond its side: the corner
// branches and the gusts' sources.
struct EdgeObject {
  const char* name;
  float beyond;
};
constexpr std::array<EdgeObject, 4> EdgeObjects = {
    {{"BranchLeft", 0.2f}, {"BranchRight", 0.2f}, {"WindLeft", 0.8f}, {"WindRight", 0.8f}}};

// The game's scene built at one window size, its first frame run.
struct FieldScene {
  gptest::LogCapture log;
  gptest::HeadlessWorld world;
  gptest::DesktopServices services{world.scene};

  FieldScene(int width, int height) {
    world.backend.SetScreenSize(width, height);
    game::GameRandom::Of(world.scene).Seed(1);
    game::GameScene::Build(world.scene, {});
    world.Frames(1);
  }
  ~FieldScene() { world.backend.SetScreenSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight); }

  platform::Vector3 PositionOf(const char* name) const {
    return world.scene.FindObject(name)->GetTransform().Position();
  }
  float ViewHalfWidth() {
    const platform::Camera& camera = platform::Camera::Main(world.scene);
    return static_cast<float>(camera.OrthographicSize() * camera.Aspect());
  }
};

struct Shape {
  int width, height;
};

std::string Describe(Shape shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }

// A window that changes shape after the scene is built (resized, full screen, a phone turned)
// puts the edge objects just beyond the new view's sides, where a scene built at that shape has
// them: across the wide views' limit both ways, and within the narrow and the wide ones.
TEST(PlayField, EdgeObjectsFollowTheViewWhenItChangesShape) {
  constexpr std::array<std::array<Shape, 2>, 4> Changes = {{{{{540, 960}, {1280, 720}}},
                                                            {{{1280, 720}, {390, 844}}},
                                                            {{{540, 960}, {390, 844}}},
                                                            {{{1280, 720}, {2560, 1080}}}}};
  for (const auto& [from, to] : Changes) {
    SCOPED_TRACE(Describe(from) + " to " + Describe(to));
    const FieldScene built(to.width, to.height);
    FieldScene changed(from.width, from.height);
    changed.world.backend.SetScreenSize(to.width, to.height);
    changed.world.Frames(1);
    for (const auto& [name, beyond] : EdgeObjects) {
      SCOPED_TRACE(name);
      const platform::Vector3 expected = built.PositionOf(name);
      const platform::Vector3 actual = changed.PositionOf(name);
      EXPECT_NEAR(std::abs(actual.x), changed.ViewHalfWidth() + beyond, 1e-4f);
      EXPECT_NEAR(actual.x, expected.x, 1e-4f);
      EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
  }
}

}  // namespace
