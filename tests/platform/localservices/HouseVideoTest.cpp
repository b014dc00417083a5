/*
 * Plays a house video in a UI world and checks which result its callback gets and when. The
 * fixture keeps the latest result and its time, and tests step the clock, tap or press keys
 * between checks. A video must be gone for a frame before the next can be shown.
 */
#include "platform/localservices/HouseVideo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UIWorld.h"

namespace {

using platform::HouseVideo;
using platform::KeyCode;
using platform::ShowResult;

// Has to match where the video puts its button, or the taps miss it.
constexpr platform::Vector2 CloseButton{0, -330};

// Notes every frame in which a game component saw the back key go down.
struct BackKeyWatcher : platform::Component {
  int seen = 0;
  void Update() override {
    if (GetInput().GetKeyDown(KeyCode::Escape)) ++seen;
  }
};

class HouseVideoTest : public testing::Test {
 protected:
  HouseVideoTest() { video.Initialize("1234567"); }

  void Show() {
    video.Show("rewardedVideo", [this](ShowResult r) {
      result = r;
      // Unscaled time, so the moment does not depend on the game's time scale.
      resultAt = world.scene.Clock().UnscaledTime();
    });
  }

  // The next video, a frame after the last one has gone.
  void ShowAgain() {
    result.reset();
    world.Frames(1);
    Show();
  }

  gptest::LogCapture log;
  gptest::UIWorld world;
  // Declared after the world, whose context it uses, so that it is destroyed first. The 5 is its
  // length in seconds.
  HouseVideo video{world.scene.GetContext(), true, 5};
  std::optional<ShowResult> result;
  float resultAt = 0;
};

TEST_F(HouseVideoTest, WatchedToItsEndTheVideoIsFinishedWhenClosedOrAMomentLater) {
  world.backend.SetFrameSeconds(0.1);
  Show();
  EXPECT_FALSE(video.IsReady("rewardedVideo")) << "one video at a time";
  world.Seconds(4.9);
  EXPECT_FALSE(video.Showing()->Ended());
  world.Seconds(0.1);
  EXPECT_TRUE(video.Showing()->Ended());
  EXPECT_FALSE(result) << "the end shows a thank-you first";
  world.Seconds(1.5);
  EXPECT_EQ(result, ShowResult::Finished);
  // 5 seconds of video and 1.5 of thank-you, in frames of 0.1.
  EXPECT_NEAR(resultAt, 6.5f, 1e-3);
  world.Frames(1);
  EXPECT_FALSE(video.Showing());
  EXPECT_TRUE(video.IsReady("rewardedVideo"));

  // Return closes a video that has ended, and never skips one.
  result.reset();
  Show();
  // Only 2 of the 5 seconds have played, so Return must do nothing.
  world.Seconds(2);
  world.Input().Tap(KeyCode::Return);
  world.Frames(2);
  EXPECT_FALSE(result);
  world.Seconds(3.2);
  world.Tap(CloseButton);
  EXPECT_EQ(result, ShowResult::Finished);
  ShowAgain();
  world.Seconds(5.2);
  world.Input().Tap(KeyCode::Return);
  world.Frames(2);
  EXPECT_EQ(result, ShowResult::Finished);
}

TEST_F(HouseVideoTest, ClosingBeforeTheEndIsSkippedAndTheBackKeyIsTheVideosAlone) {
  auto& watcher = world.scene.CreateObject("Game").AddComponent<BackKeyWatcher>();
  Show();
  world.Seconds(2);
  world.Tap(CloseButton);
  EXPECT_EQ(result, ShowResult::Skipped);

  ShowAgain();
  world.Frames(10);
  world.Input().Tap(KeyCode::Escape);
  world.Frames(2);
  EXPECT_EQ(result, ShowResult::Skipped);
  // The key press that closed the video did not reach the game's component.
  EXPECT_EQ(watcher.seen, 0);
  world.Input().Tap(KeyCode::Escape);
  world.Frames(2);
  EXPECT_EQ(watcher.seen, 1) << "the game has its keys back";
}

TEST_F(HouseVideoTest, AVideoThatIsNotReadyFailsInALaterFrame) {
  HouseVideo unavailable(world.scene.GetContext(), false);
  unavailable.Initialize("1234567");
  HouseVideo uninitialized(world.scene.GetContext());
  // One client is initialized but made unavailable, the other was not initialized; both must fail
  // alike.
  for (HouseVideo* client : {&unavailable, &uninitialized}) {
    EXPECT_FALSE(client->IsReady("rewardedVideo"));
    result.reset();
    client->Show("rewardedVideo", [this](ShowResult r) { result = r; });
    // The callback must not run inside Show, so a caller can finish its own work first.
    EXPECT_FALSE(result);
    world.Frames(1);
    EXPECT_EQ(result, ShowResult::Failed);
    EXPECT_FALSE(client->Showing());
  }
  EXPECT_TRUE(log.Contains("is not ready"));
}

}  // namespace
