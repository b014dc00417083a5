/*
 * Checks that a backend wrapped around the window holds the game still between a pause and a
 * resume. The loop drives the wrapper, while the test sends its events to the window beneath.
 */
#include "game/shell/SuspendingBackend.h"

#include <gtest/gtest.h>

#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"

namespace {

// Hears the application's pause and resume.
struct PauseLog final : platform::Component {
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

TEST(SuspendingBackend, TheGameStandsStillWhileTheApplicationIsPausedAndGoesOnAfter) {
  platform::Scene scene;
  auto& log = scene.CreateObject("Log").AddComponent<PauseLog>();
  platform::HeadlessBackend window;
  game::SuspendingBackend backend(window, std::chrono::milliseconds(0));
  platform::GameLoop loop(scene, backend);
  loop.RunFrames(60);
  const float running = scene.Clock().Time();
  EXPECT_NEAR(running, 1, 1e-3);

  window.SendPause(true);
  loop.RunFrames(120);
  EXPECT_TRUE(backend.Suspended());
  // Compared exactly, since not even a small step may be added; 120 running frames would have
  // added two seconds.
  EXPECT_EQ(scene.Clock().Time(), running) << "no game time passes in the background";
  EXPECT_EQ(scene.Clock().UnscaledTime(), running) << "nor real time for the tweens";
  EXPECT_EQ(scene.Clock().TimeScale(), 1) << "the game's own pause is not touched";

  window.SendPause(false);
  loop.RunFrames(30);
  EXPECT_FALSE(backend.Suspended());
  // Thirty frames add half a second and nothing more, so the time spent paused is not made up
  // afterwards.
  EXPECT_NEAR(scene.Clock().Time(), running + 0.5f, 1e-3);
  EXPECT_EQ(log.pauses, (std::vector<bool>{true, false}));
}

}  // namespace
