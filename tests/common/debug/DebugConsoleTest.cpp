/*
 * Tests the console's log keeping without a window. Messages arrive through the Log once the
 * console is subscribed, or straight through HandleLog, and land in two texts: ShownLog for the
 * view and GetLogs with the stack traces. The tests pin down when a trace is turned into text, how
 * both texts are trimmed to their limits, and how the console follows its key and its own
 * destruction.
 */
#include "common/debug/DebugConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/base/Log.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using common::DebugConsole;
using platform::Log;
using platform::LogType;

// The order of the members matters: the capture is built first and destroyed last, so it hears
// whatever the world logs, and `console` refers to a component owned by the world above it.
struct DebugConsoleTest : ::testing::Test {
  gptest::LogCapture quiet;
  gptest::HeadlessWorld world;
  DebugConsole& console = world.scene.CreateObject("Console").AddComponent<DebugConsole>();
};

TEST_F(DebugConsoleTest, ShowsMessagesAndKeepsTheirStackTracesForGetLogs) {
  console.Subscribe();
  Log::Write(LogType::Log, "first", "at One()");
  Log::Write(LogType::Error, "second", "at Two()");
  EXPECT_EQ(console.ShownLog(), "first\nsecond\n");
  EXPECT_EQ(console.GetLogs(), "first\nat One()\nsecond\nat Two()\n") << "each message once, with its trace";

  // The switch applies to messages that arrive afterwards: the first two lines stay without their
  // traces.
  console.StackTrace = true;
  Log::Write(LogType::Warning, "third", "at Three()");
  EXPECT_EQ(console.ShownLog(), "first\nsecond\nthird\nat Three()\n");
}

TEST_F(DebugConsoleTest, CollectingReadsNoTraceUntilTheLogsAreAskedForOrTooManyWait) {
  // A captured trace becomes text only when somebody reads it, and HasText tells whether that has
  // happened.
  const platform::LogTrace first(platform::StackTrace::Capture());
  console.HandleLog("first", first, LogType::Log);
  EXPECT_FALSE(first.HasText()) << "no symbols read while only collecting";
  EXPECT_EQ(console.GetLogs(), "first\n" + first.Text() + "\n");

  // GetLogs has already read the first trace, so the count starts anew: the second and third wait,
  // and the fourth makes three, which reaches the limit and gets them read.
  console.UnreadLimit = 3;
  const platform::LogTrace second(platform::StackTrace::Capture());
  console.HandleLog("second", second, LogType::Log);
  console.HandleLog("third", platform::LogTrace(platform::StackTrace::Capture()), LogType::Log);
  EXPECT_FALSE(second.HasText());
  console.HandleLog("fourth", platform::LogTrace(platform::StackTrace::Capture()), LogType::Log);
  EXPECT_TRUE(second.HasText()) << "the waiting traces stay few";
}

// The numbers of the "message N" lines of `text`, which must hold nothing else but `other` lines.
std::vector<int> MessageNumbers(const std::string& text, const std::string& other) {
  std::vector<int> numbers;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line == other) continue;
    EXPECT_TRUE(line.starts_with("message ")) << "a whole line: " << line;
    // "message " is 8 characters long, so the number starts at index 8.
    numbers.push_back(std::stoi(line.substr(8)));
  }
  return numbers;
}

TEST_F(DebugConsoleTest, ALongRunKeepsOnlyTheNewestWholeLinesWithinEachLimit) {
  console.ShownLogLimit = 200;
  console.FullLogLimit = 500;
  std::size_t longestShown = 0;
  std::size_t longestFull = 0;
  // A trim keeps the newest whole lines that fit in three quarters of the limit: no more, and
  // short of it by less than one message with its trace.
  constexpr std::size_t LongestMessage = sizeof("message 4999\nat Frame()\n");
  std::size_t previousShown = 0;
  int trims = 0;
  constexpr int Messages = 5000;
  for (int i = 0; i < Messages; ++i) {
    console.HandleLog("message " + std::to_string(i), platform::LogTrace("at Frame()"), LogType::Log);
    const std::size_t shown = console.ShownLog().size();
    // Each message makes the text longer, so a shorter text than before means a trim. The bound of
    // 150 is three quarters of 200.
    if (shown < previousShown) {
      ++trims;
      EXPECT_LE(shown, 150u) << "after message " << i;
      EXPECT_GT(shown + LongestMessage, 150u) << "after message " << i;
    }
    previousShown = shown;
    longestShown = std::max(longestShown, shown);
    longestFull = std::max(longestFull, console.GetLogs().size());
  }
  // A four digit line takes 13 characters. Eleven lines, 143 characters, survive a trim and the
  // fifth line after that passes 200, so about a thousand trims are expected and 100 leaves a wide
  // margin.
  EXPECT_GT(trims, 100);
  EXPECT_LE(longestShown, 200u);
  EXPECT_LE(longestFull, 500u);
  for (const auto& [text, limit] : {std::pair{console.ShownLog(), 200u}, {console.GetLogs(), 500u}}) {
    SCOPED_TRACE(text);
    EXPECT_GT(text.size(), limit / 2) << "only the oldest lines go";
    const std::vector<int> numbers = MessageNumbers(text, "at Frame()");
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back(), Messages - 1);
    // Consecutive numbers show that nothing is missing between the oldest kept line and the
    // newest.
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
  }
  EXPECT_TRUE(console.GetLogs().ends_with("message 4999\nat Frame()\n"));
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
  world.scene.Destroy(console.Owner());
  // The destruction is carried out as the frame runs. After it `console` refers to a dead object
  // and must not be used.
  world.Frames(1);
  Log::Write(LogType::Log, "after", "at After()");
  // Proves that the message really went out, so the console's silence is not just a missing
  // message.
  EXPECT_TRUE(quiet.Contains("after"));
  EXPECT_EQ(world.scene.FindObjectOfType<DebugConsole>(), nullptr);
}

}  // namespace
