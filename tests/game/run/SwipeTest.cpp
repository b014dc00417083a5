#include "game/run/Swipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/GuiSystem.h"
#include "tests/support/ActionLog.h"
#include "tests/support/RunScene.h"

namespace {

using platform::Vector2;
using Calls = std::vector<std::string>;

// On a screen 1080 pixels wide with Sensitivity 0.1 a swipe is a drag of more than 108
// pixels. The swipe area is the lower half of the screen (pixel rows 0 to 960).
struct Step {
  enum Kind { Down, Move, Up, Tap } kind;
  float x;
  float y;
};

struct SwipeCase {
  const char* name;
  std::vector<Step> steps;
  Calls calls;
  // What the immediate-mode GUI drew, in pixels from the top-left corner.
  std::vector<platform::GuiRect> gui = {};
};

class Swipes : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipes, FireOncePerTouchPastTheThresholdFromTheArea) {
  gptest::RunScene world;
  world.backend.SetScreenSize(1080, 1920);
  auto& log = world.scene.CreateObject("Log").AddComponent<gptest::ActionLog>();
  world.swipe->Sensitivity = 0.1f;
  world.swipe->OnLeft = {&log.Owner(), "Say", "left"};
  world.swipe->OnRight = {&log.Owner(), "Say", "right"};
  world.scene.System<platform::GuiSystem>().SetDrawnAreas(GetParam().gui);
  world.Frames(1);
  for (const Step& step : GetParam().steps) {
    const Vector2 at{step.x, step.y};
    if (step.kind == Step::Down || step.kind == Step::Tap) world.Input().PointerDown(at);
    if (step.kind == Step::Move) world.Input().PointerMove(at);
    if (step.kind == Step::Up || step.kind == Step::Tap) world.Input().PointerUp(at);
    world.Frames(1);
  }
  EXPECT_EQ(log.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, Swipes,
    ::testing::Values(
        SwipeCase{"OutsideTheArea", {{Step::Down, 540, 1500}, {Step::Move, 100, 1500}, {Step::Move, 1000, 500}}, {}},
        SwipeCase{"AtTheThreshold",
                  {{Step::Down, 540, 500},
                   {Step::Move, 432, 500},
                   {Step::Move, 431, 500},
                   {Step::Move, 1000, 500},
                   {Step::Move, 0, 500},
                   {Step::Up, 0, 500},
                   {Step::Down, 540, 500},
                   {Step::Move, 649, 500}},
                  {"Say left", "Say right"}},
        SwipeCase{"JustShort", {{Step::Down, 540, 500}, {Step::Move, 432, 500}, {Step::Up, 432, 500}}, {}},
        SwipeCase{"ReleasedShort", {{Step::Down, 540, 500}, {Step::Up, 440, 500}, {Step::Move, 0, 500}}, {}},
        SwipeCase{"Vertical", {{Step::Down, 540, 500}, {Step::Move, 540, 10}, {Step::Move, 540, 950}}, {}},
        SwipeCase{"PressAndReleaseInOneFrame", {{Step::Tap, 540, 500}, {Step::Move, 0, 500}}, {}},
        // The GUI covers pixel rows 0 to 920 from the bottom: a press there is the GUI's.
        SwipeCase{"PressedOnTheGui",
                  {{Step::Down, 540, 500},
                   {Step::Move, 0, 500},
                   {Step::Up, 0, 500},
                   {Step::Down, 540, 950},
                   {Step::Move, 0, 950}},
                  {"Say left"},
                  {{0, 1000, 1080, 920}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
