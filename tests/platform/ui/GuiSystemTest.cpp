#include "platform/ui/GuiSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace platform;

struct Drawer : Component, GuiDrawer {
  bool shows = true;
  void OnGui() override {}
  bool HasGui() const override { return shows; }
};

// The GUI pass runs the drawers that would draw now: on active objects, with something to
// show, made before the system or after it; destroyed ones are forgotten.
TEST(GuiSystem, RunsTheDrawersThatHaveSomethingToShow) {
  gptest::HeadlessWorld world;
  Scene& scene = world.scene;
  auto& early = scene.CreateObject("Early").AddComponent<Drawer>();
  GuiSystem& gui = scene.System<GuiSystem>();
  auto& late = scene.CreateObject("Late").AddComponent<Drawer>();
  EXPECT_EQ(gui.DrawersWithGui(), (std::vector<GuiDrawer*>{&early, &late}));

  early.shows = false;
  EXPECT_EQ(gui.DrawersWithGui(), std::vector<GuiDrawer*>{&late});
  early.shows = true;
  late.Owner().SetActive(false);
  EXPECT_EQ(gui.DrawersWithGui(), std::vector<GuiDrawer*>{&early});
  late.Owner().SetActive(true);

  Destroy(early.Owner());
  world.Frames(1);
  EXPECT_EQ(gui.DrawersWithGui(), std::vector<GuiDrawer*>{&late});
}

}  // namespace
