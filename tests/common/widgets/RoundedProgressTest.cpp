#include "common/widgets/RoundedProgress.h"

#include <gtest/gtest.h>

#include "platform/ui/Sprite.h"
#include "tests/support/UIWorld.h"

namespace {

using common::RoundedProgress;
using platform::GameObject;
using platform::Widget;

// A bar of 200 units centred on its object, with its start cap at x -100.
struct RoundedProgressTest : ::testing::Test {
  gptest::UIWorld world;
  GameObject& bar = world.scene.CreateObject("Bar", &world.root.GetTransform());
  Widget& begin = Part("Begin", -100);
  Widget& end = Part("End", 40);
  Widget& fill = Part("Fill", -100);
  RoundedProgress& progress = Make();

  Widget& Part(const char* name, float x) {
    GameObject& object = world.scene.CreateObject(name, &bar.GetTransform());
    object.GetTransform().SetLocalPosition({x, 0, 0});
    return object.AddComponent<platform::Sprite>();
  }
  RoundedProgress& Make() {
    const platform::Scene::ConstructionScope construction(world.scene);
    auto& made = bar.AddComponent<RoundedProgress>();
    made.Begin = &begin;
    made.End = &end;
    made.Progress = &fill;
    return made;
  }
  float FillScale() const { return fill.GetTransform().LocalScale().x; }
  float EndX() const { return end.GetTransform().LocalPosition().x; }
  bool Shown() const { return begin.Enabled() && end.Enabled() && fill.Enabled(); }
  bool Hidden() const { return !begin.Enabled() && !end.Enabled() && !fill.Enabled(); }
};

struct SetCase {
  float value;
  float fillScale;
  float endX;
};

TEST_F(RoundedProgressTest, SetPlacesTheFillAndTheEndCapAtOnce) {
  const SetCase cases[] = {
      {0.25f, 0.25f, -50}, {0, 0, -100}, {1, 1, 100}, {2, 1, 100}, {-0.5f, -0.5f, -200},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.value);
    progress.Set(c.value);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(FillScale(), c.fillScale);
    EXPECT_FLOAT_EQ(EndX(), c.endX);
  }
}

TEST_F(RoundedProgressTest, StartsEmptyAndHiddenAndGoFillsOverItsDuration) {
  EXPECT_TRUE(Hidden());
  EXPECT_FLOAT_EQ(FillScale(), 0);
  EXPECT_FLOAT_EQ(EndX(), -100) << "the end cap sits on the start cap";

  progress.Go(1);
  EXPECT_TRUE(Shown());
  world.Seconds(0.5);
  EXPECT_NEAR(FillScale(), 0.5f, 0.02f);
  EXPECT_NEAR(EndX(), 0, 4);
  world.Seconds(1);
  EXPECT_FLOAT_EQ(FillScale(), 1);
  EXPECT_FLOAT_EQ(EndX(), 100);
  EXPECT_TRUE(Shown()) << "the bar stays full";
}

TEST_F(RoundedProgressTest, SetAndResetStopAFillUnderWay) {
  progress.Go(1);
  world.Seconds(0.25);
  progress.Set(0.75f);
  world.Seconds(1);
  EXPECT_FLOAT_EQ(FillScale(), 0.75f);
  EXPECT_FLOAT_EQ(EndX(), 50);

  progress.Go(1);
  world.Seconds(0.25);
  progress.Reset();
  world.Seconds(1);
  EXPECT_TRUE(Hidden());
  EXPECT_FLOAT_EQ(FillScale(), 0);
  EXPECT_FLOAT_EQ(EndX(), -100);
}

}  // namespace
