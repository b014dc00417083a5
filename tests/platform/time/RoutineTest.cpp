/*
 * Runs coroutines on a component in a headless world and checks in which frame they resume and
 * what ends them. The host's routine stamps the scene clock after each wait, so the tests read
 * resume times and counts from that list. The scene's count of waiting routines shows whether one
 * is still alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Scene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

class Host : public platform::Component {
 public:
  std::vector<float> stamps;

  platform::Routine Ticks(float wait, int count) {
    for (int i = 0; i < count; ++i) {
      co_await platform::WaitForSeconds(wait);
      stamps.push_back(Clock().Time());
    }
  }
  platform::Routine Failing() {
    co_await platform::WaitForSeconds(0.1f);
    throw platform::InvalidOperationException("routine failed");
  }
};

TEST(Routine, ResumesInTheFirstFrameAfterItsWait) {
  gptest::HeadlessWorld world;
  world.backend.SetFrameSeconds(0.1);
  Host& host = world.scene.CreateObject("host").AddComponent<Host>();
  host.StartRoutine(host.Ticks(0.25f, 2));
  world.Frames(6);
  ASSERT_EQ(host.stamps.size(), 2u);
  // With frames of 0.1 s, a wait of 0.25 s is first over at 0.3. The second wait counts from that
  // frame, not from 0.25, so it is due at 0.55 and ends at 0.6 rather than 0.5.
  EXPECT_NEAR(host.stamps[0], 0.3, 1e-5);
  EXPECT_NEAR(host.stamps[1], 0.6, 1e-5);
}

TEST(Routine, AZeroWaitResumesInTheNextFrame) {
  gptest::HeadlessWorld world;
  Host& host = world.scene.CreateObject("host").AddComponent<Host>();
  world.Frames(1);
  host.StartRoutine(host.Ticks(0, 3));
  world.Frames(1);
  EXPECT_EQ(host.stamps.size(), 1u);
  world.Frames(2);
  EXPECT_EQ(host.stamps.size(), 3u);
}

TEST(Routine, StandsStillWhileTheTimeScaleIsZero) {
  gptest::HeadlessWorld world;
  Host& host = world.scene.CreateObject("host").AddComponent<Host>();
  host.StartRoutine(host.Ticks(1, 1));
  world.scene.Clock().SetTimeScale(0);
  world.Seconds(10);
  EXPECT_TRUE(host.stamps.empty());
  world.scene.Clock().SetTimeScale(1);
  // Slightly more than the 1 s wait, which leaves room for rounding in the summed frame times.
  world.Seconds(1.05);
  EXPECT_EQ(host.stamps.size(), 1u);
}

TEST(Routine, EndsWithItsHost) {
  gptest::HeadlessWorld world;
  Host& host = world.scene.CreateObject("host").AddComponent<Host>();
  host.StartRoutine(host.Ticks(1, 5));
  world.scene.Destroy(host.Owner());
  world.Frames(1);
  // The routine had five waits of 1 s ahead of it, so only the end of its host can bring the count
  // to zero this early.
  EXPECT_EQ(world.scene.Routines().Waiting(), 0u);
}

TEST(Routine, AnExceptionIsLoggedAndEndsTheRoutine) {
  gptest::HeadlessWorld world;
  const gptest::LogCapture log;
  Host& host = world.scene.CreateObject("host").AddComponent<Host>();
  host.StartRoutine(host.Failing());
  world.Seconds(0.5);
  EXPECT_TRUE(log.Contains("InvalidOperationException: routine failed"));
  EXPECT_EQ(world.scene.Routines().Waiting(), 0u);
}

}  // namespace
