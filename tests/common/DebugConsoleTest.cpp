/*
 * Checks the in-game debug console in a world without a window: which log messages it shows and
 * keeps, how a key opens and closes it, and that it stops listening once destroyed. Messages go
 * through the global Log, and key presses take effect as the world runs its frames.
 */
#include "common/DebugConsole.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using common::DebugConsole;
using platform::Log;
using platform::LogType;

struct DebugConsoleTest : ::testing::Test {
  gptest::LogCapture quiet;
  gptest::HeadlessWorld world;
  // Members are built in order, so the world has to stand above this reference. The scene owns the
  // console.
  DebugConsole& console = world.scene.CreateObject("Console").AddComponent<DebugConsole>();
};

TEST_F(DebugConsoleTest, ShowsMessagesAndKeepsTheirStackTracesForGetLogs) {
  console.Subscribe();
  Log::Write(LogType::Log, "first", "at One()");
  Log::Write(LogType::Error, "second", "at Two()");
  EXPECT_EQ(console.ShownLog(), "first\nsecond\n");
  EXPECT_EQ(console.GetLogs(), "first\nat One()\nsecond\nat Two()\n") << "each message once, with its trace";

  // The switch affects messages that come later; the first two stay without their traces.
  console.StackTrace = true;
  Log::Write(LogType::Warning, "third", "at Three()");
  EXPECT_EQ(console.ShownLog(), "first\nsecond\nthird\nat Three()\n");
}

TEST_F(DebugConsoleTest, TheBackQuoteTogglesTheViewAlsoWhileNothingIsShown) {
  ASSERT_FALSE(console.Show);
  world.Input().Tap(platform::KeyCode::BackQuote);
  world.Frames(2);
  EXPECT_TRUE(console.Expanded());
  world.Input().Tap(platform::KeyCode::BackQuote);
  world.Frames(2);
  EXPECT_FALSE(console.Expanded());
}

TEST_F(DebugConsoleTest, AConsoleThatIsGoneHearsNoMoreMessages) {
  // From here on the reference console must not be used.
  world.scene.Destroy(console.Owner());
  world.Frames(1);
  Log::Write(LogType::Log, "after", "at After()");
  EXPECT_TRUE(quiet.Contains("after"));
  EXPECT_EQ(world.scene.FindObjectOfType<DebugConsole>(), nullptr);
}

}  // namespace
