/*
 * Checks that a dodge, a hit, the fatal hit and a fall without any hit each start the right sound
 * clip. Every case carries a function that drives a fresh scene to its moment, and the one test
 * body then looks at the clip on the effects source. Cases that wait for an event stop once it is
 * recorded, so the sound is looked at just after it began.
 */
#include "game/run/RunSounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/RunScene.h"

namespace {

using gptest::RunScene;

struct SoundCase {
  const char* name;
  // Brings the panda to the moment that sounds, on a scene with no run going.
  std::function<void(RunScene&)> moment;
  const char* clip;
};

class RunSoundsTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(RunSoundsTest, TheEffectOfEachMomentPlaysWhenItComes) {
  RunScene world;
  world.Frames(1);
  world.panda->Reset();
  GetParam().moment(world);
  // An assertion rather than an expectation, because the next line reads the clip's name through
  // this pointer.
  ASSERT_NE(world.effects->Clip(), nullptr);
  EXPECT_EQ(world.effects->Clip()->Name(), GetParam().clip);
  EXPECT_TRUE(world.effects->IsPlaying());
}

// An object from the left, reached by the panda about 0.95 s after it appears.
void Thrown(RunScene& world) { world.engine->CreateBall(game::BallId::Tomato, 0); }

// Runs the scene for at most 2 seconds. A failed assertion here leaves only this helper, not the
// test, which still goes on to check the clip.
void Until(RunScene& world, const char* event) {
  ASSERT_TRUE(world.RunUntil([&] { return world.recorder.Count(event) == 1; }, 2)) << event;
}

INSTANTIATE_TEST_SUITE_P(Moments, RunSoundsTest,
                         ::testing::Values(SoundCase{"Dodge",
                                                     [](RunScene& world) {
                                                       Thrown(world);
                                                       world.Seconds(0.7);
                                                       // At 0.7 s the object is about 0.25 s away, so the
                                                       // dodge is under way when it arrives. It has to go
                                                       // right, along the flight of an object from the
                                                       // left, to count.
                                                       world.panda->EvadeRight();
                                                       Until(world, "dodge");
                                                     },
                                                     "Swing"},
                                           SoundCase{"Hit",
                                                     [](RunScene& world) {
                                                       Thrown(world);
                                                       Until(world, "hit");
                                                     },
                                                     "Hit"},
                                           SoundCase{"FatalHit",
                                                     [](RunScene& world) {
                                                       // A continued panda has no hearts to spare, so a
                                                       // single tomato takes it to -1 and is the fall.
                                                       // Without this call the same throw would be an
                                                       // ordinary hit.
                                                       world.panda->Continue();
                                                       Thrown(world);
                                                       Until(world, "fall");
                                                     },
                                                     "Fall"},
                                           SoundCase{"AbortsFall", [](RunScene& world) { world.panda->Fall(); },
                                                     "Fall"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
