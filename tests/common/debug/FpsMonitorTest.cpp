/*
 * Drives FpsMonitor with a simulated frame length and watches the label it writes to. MonitorWorld
 * builds the scene and counts frames until text appears; the tests clear the label to detect the
 * next update. Rate, time scale and culture vary, since the rate comes from real time while the
 * update interval follows game time.
 */
#include "common/debug/FpsMonitor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text/Culture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using common::FpsMonitor;
using platform::Color;
using platform::Culture;

// A monitor showing the rate in a label, at `framesPerSecond` of real time.
struct MonitorWorld {
  gptest::HeadlessWorld world;
  // Declared after the world because it refers to a component the world's scene owns.
  platform::Label& label = world.scene.CreateObject("Fps").AddComponent<platform::Label>();

  explicit MonitorWorld(double framesPerSecond) {
    world.backend.SetFrameSeconds(1 / framesPerSecond);
    label.Owner().AddComponent<FpsMonitor>().Text = &label;
  }
  void SetTimeScale(float scale) { world.scene.Clock().SetTimeScale(scale); }
  // Frames until the label shows a rate, or -1 when it shows none within `limit` frames.
  int FramesUntilShown(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      world.Frames(1);
      if (!label.Text().empty()) return frame;
    }
    return -1;
  }
};

struct FpsMonitorTest : ::testing::Test {
  // The current culture outlives a test, so it is put back even when a check has failed.
  void TearDown() override { Culture::SetCurrent(Culture::Invariant()); }
};

struct RateCase {
  double framesPerSecond;
  float timeScale;
  const Culture& culture;
  const char* text;
  Color color;
};

TEST_F(FpsMonitorTest, ShowsTheAverageRateInItsLevelsColourOncePerWindow) {
  // The cases sit around the colour borders: 9 is red and 10 yellow, 25 is yellow and 30 green.
  const RateCase cases[] = {
      {60, 1, Culture::Invariant(), "60.00 FPS ", FpsMonitor::Green},
      {30, 1, Culture::Invariant(), "30.00 FPS ", FpsMonitor::Green},
      {25, 1, Culture::Invariant(), "25.00 FPS ", FpsMonitor::Yellow},
      {9, 1, Culture::Invariant(), "9.00 FPS ", FpsMonitor::Red},
      {10, 1, Culture::Invariant(), "10.00 FPS ", FpsMonitor::Yellow},
      {60, 1, Culture::Russian(), "60,00 FPS ", FpsMonitor::Green},
      // The rate of real frames; the window counts game time, so at half speed it lasts a
      // second of real time.
      {60, 0.5f, Culture::Invariant(), "60.00 FPS ", FpsMonitor::Green},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.text);
    Culture::SetCurrent(c.culture);
    MonitorWorld monitor(c.framesPerSecond);
    monitor.SetTimeScale(c.timeScale);
    // Half a second of game time in frames: 0.5 / 1 * 60 = 30, and 0.5 / 0.5 * 60 = 60 at half
    // speed. At 9 frames a second it is 4.5, hence the tolerance of one frame.
    const double windowFrames = 0.5 / c.timeScale * c.framesPerSecond;
    EXPECT_NEAR(monitor.FramesUntilShown(200), windowFrames, 1);
    EXPECT_EQ(monitor.label.Text(), c.text);
    EXPECT_EQ(monitor.label.GetColor(), c.color);
    EXPECT_NEAR(FpsMonitor::Fps, c.framesPerSecond, 1e-3);

    monitor.label.SetText("");
    EXPECT_NEAR(monitor.FramesUntilShown(200), windowFrames, 1) << "the next window";
  }
}

TEST_F(FpsMonitorTest, AFrozenGameKeepsTheLabelAndTheNextWindowShowsTheRealRate) {
  MonitorWorld monitor(60);
  ASSERT_GT(monitor.FramesUntilShown(40), 0);
  monitor.label.SetText("");
  // Fps is static and still holds the last rate; zero makes any write during the freeze visible.
  FpsMonitor::Fps = 0;
  monitor.SetTimeScale(0);
  EXPECT_EQ(monitor.FramesUntilShown(120), -1) << "no window closes while the game time stands still";
  EXPECT_EQ(FpsMonitor::Fps, 0);

  monitor.SetTimeScale(1);
  // The freeze began just after a window had closed, so a full window of 30 frames is still to
  // come.
  EXPECT_NEAR(monitor.FramesUntilShown(40), 30, 1);
  EXPECT_EQ(monitor.label.Text(), "60.00 FPS ") << "the frozen frames count for nothing";
  EXPECT_NEAR(FpsMonitor::Fps, 60, 1e-3);
}

}  // namespace
