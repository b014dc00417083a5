#include "game/flow/BackKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/support/RunScene.h"

namespace {

enum class Screen { Menu, Run, Offer, Result, Sliding };

class BackKey : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override { world.Frames(1); }

  gptest::RunScene world;
};

// The menu quits, a run aborts, the continue offer is declined, the result screen and panels
// on their way do nothing.
TEST_P(BackKey, QuitsInTheMenuAbortsARunDeclinesTheOfferAndIsIgnoredElsewhere) {
  const Screen screen = GetParam();
  world.video->ready = screen == Screen::Offer;
  // The run's item, Banana, is new only on the offer: declining it goes on to the item's card.
  if (screen != Screen::Offer) world.Profile().UnlockedItems = {game::BallId::Banana};
  if (screen != Screen::Menu) world.engine->Play();
  if (screen != Screen::Menu && screen != Screen::Sliding) world.Seconds(1);
  if (screen == Screen::Offer || screen == Screen::Result) {
    world.engine->Stop(0);
    world.Seconds(1);
  }
  world.Input().Tap(platform::KeyCode::Escape);
  const std::int64_t frames = world.loop.Run(3);
  EXPECT_EQ(frames, screen == Screen::Menu ? 1 : 3) << "only the menu closes the game";
  world.Seconds(2.1);
  EXPECT_EQ(world.recorder.Count("abort"), screen == Screen::Run ? 1 : 0);
  EXPECT_EQ(world.itemUnlocked->State() == common::TweenPanelState::Opened, screen == Screen::Offer);
  EXPECT_NE(world.continueOffer->State(), common::TweenPanelState::Opened);
  EXPECT_TRUE(std::none_of(world.video->calls.begin(), world.video->calls.end(), [](const std::string& call) {
    return call.starts_with("Show");
  })) << "no video is asked for";
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKey,
                         ::testing::Values(Screen::Menu, Screen::Run, Screen::Offer, Screen::Result, Screen::Sliding));

// The abort comes before the panda reads the arrow of the same frame: it has fallen, with its
// hit areas off, and turns to no dodge.
TEST_F(BackKey, AnAbortAndAnArrowInOneFrameLeaveThePandaFallenWithoutADodge) {
  world.engine->Play();
  world.Seconds(1);
  world.Input().Tap(platform::KeyCode::Escape);
  world.Input().Tap(platform::KeyCode::RightArrow);
  world.Frames(1);
  EXPECT_EQ(world.panda->Animator->CurrentState(), "Fall");
  EXPECT_EQ(world.pose->GetTransform().LocalScale().x, 1) << "not turned for a dodge to the right";
}

}  // namespace
