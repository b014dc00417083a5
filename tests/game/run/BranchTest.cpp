/*
 * Checks where the branches end up on screens of different widths, and how overlapping sways and
 * falls end. Both animation tests start a clip again before it has run out and then read the
 * animator's state: a branch still returns on the first call's timer, while the beads return on
 * the second's.
 */
#include "game/run/Branch.h"

#include <gtest/gtest.h>

#include "game/run/Beads.h"
#include "tests/support/RunScene.h"

namespace {

struct CornerCase {
  int width;
  bool moves;
};

class WideScreens : public ::testing::TestWithParam<CornerCase> {};

// The view is 20 units high; the branches are 4 units long at (-3, 6) and (3, 6).
TEST_P(WideScreens, PutTheBranchesInTheTopCornersFromAnAspectOf06) {
  const CornerCase& c = GetParam();
  gptest::RunScene world;
  // 576 / 960 is exactly 0.6 and moves the branches; 575 / 960 falls just short and leaves them.
  world.backend.SetScreenSize(c.width, 960);
  world.Frames(1);
  // Half the view's height times the aspect: a width of 720 gives 10 * 0.75 = 7.5, so the branches
  // belong at x = -7.7 and 7.7.
  const float halfWidth = 10.0f * static_cast<float>(c.width) / 960.0f;
  const platform::Vector3 left = world.branches[0]->GetTransform().Position();
  const platform::Vector3 right = world.branches[1]->GetTransform().Position();
  if (!c.moves) {
    EXPECT_EQ(left, platform::Vector3(-3, 6, 0));
    EXPECT_EQ(right, platform::Vector3(3, 6, 0));
    return;
  }
  EXPECT_NEAR(left.x, -halfWidth - 0.2f, 1e-4);
  EXPECT_NEAR(right.x, halfWidth + 0.2f, 1e-4);
  EXPECT_NEAR(left.y, 10 - 2 + 0.2f, 1e-4);
  EXPECT_NEAR(right.y, 10 - 2 + 0.2f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Aspects, WideScreens,
                         ::testing::Values(CornerCase{540, false}, CornerCase{575, false}, CornerCase{576, true},
                                           CornerCase{720, true}));

TEST(Branch, ASecondSwayWithinOneClipIsCutShortByTheFirstOnesReturn) {
  gptest::RunScene world;
  world.Frames(1);
  game::Branch& branch = *world.branches[0];
  EXPECT_EQ(branch.Animator->CurrentState(), "BranchStand");
  branch.AnimateRight();
  world.Seconds(0.3);
  branch.AnimateLeft();
  EXPECT_EQ(branch.Animator->CurrentState(), "BranchLeft");
  // 0.3 s and 0.2 s make up the 0.5 s of the first sway, and the extra frame lets its return
  // happen.
  world.Seconds(0.2 + gptest::RunScene::Frame);
  EXPECT_EQ(branch.Animator->CurrentState(), "BranchStand") << "0.5 s after the first sway";
}

TEST(Beads, FallingTwiceReturnsToRestOnceAClipAfterTheSecondFall) {
  gptest::RunScene world;
  world.Frames(1);
  game::Beads& beads = *world.beads;
  beads.Fall();
  world.Seconds(0.5);
  beads.Fall();
  // A return timed from the first fall would have come 0.45 s before the end of this wait.
  world.Seconds(gptest::RunScene::BeadFallSeconds - 0.05);
  EXPECT_EQ(beads.BeadAnimator->CurrentState(), "BeadsFall");
  world.Seconds(0.1);
  EXPECT_EQ(beads.BeadAnimator->CurrentState(), "BeadsStand");
}

}  // namespace
