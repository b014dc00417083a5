/*
 * Replays timed messages into a LogRepeats and compares the lines that come out, so that the time
 * window is tested without a real clock. Written makes a fresh LogRepeats for each list of
 * arrivals, so no case sees another's counts. The last test goes through platform::Log instead and
 * reads the result from a LogCapture.
 */
#include "platform/base/LogRepeats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::LogRepeats;
using platform::LogType;

// The time is handed to Offer with the message, so a case can jump ten seconds at no cost.
struct Arrival {
  LogType type;
  std::string message;
  double seconds;
};

struct RepeatCase {
  const char* what;
  std::vector<Arrival> arrivals;
  // What is written, in order, each line with its type's name in front.
  std::vector<std::string> lines;
};

std::vector<std::string> Written(const std::vector<Arrival>& arrivals, bool flush) {
  std::vector<std::string> lines;
  // The unnamed third argument is not compared; these cases look at type and text alone.
  const LogRepeats::Write write = [&](LogType type, std::string_view line, bool) {
    lines.push_back(std::string(platform::LogTypeName(type)) + " " + std::string(line));
  };
  LogRepeats repeats;
  for (const Arrival& a : arrivals) repeats.Offer(a.type, a.message, a.seconds, write);
  if (flush) repeats.Flush(write);
  return lines;
}

TEST(LogRepeats, ARepeatedMessageIsWrittenOnceAndThenCountedOncePerWindow) {
  constexpr LogType E = LogType::Error;
  constexpr LogType W = LogType::Warning;
  // The times assume a window of ten seconds. In the ongoing flood, "a" at 5 is held back; "a" at
  // 10 brings out "repeated 1 time" and is itself counted, as is the one at 15, so the arrival at
  // 20 brings out "repeated 2 times".
  const RepeatCase cases[] = {
      {"distinct messages all pass", {{E, "a", 0}, {E, "b", 0}, {W, "a", 0}}, {"error a", "error b", "warning a"}},
      {"a flood, then its count once the window has passed",
       {{E, "a", 0}, {E, "a", 1}, {E, "a", 2}, {E, "a", 9.9}, {E, "b", 10}},
       {"error a", "error a (repeated 3 times)", "error b"}},
      {"two messages taking turns are both counted",
       {{E, "a", 0}, {E, "b", 0.5}, {E, "a", 1}, {E, "b", 1.5}, {E, "a", 2}, {W, "c", 10.5}},
       {"error a", "error b", "error a (repeated 2 times)", "error b (repeated 1 time)", "warning c"}},
      {"a flood that goes on is counted every window",
       {{E, "a", 0}, {E, "a", 5}, {E, "a", 10}, {E, "a", 15}, {E, "a", 20}},
       {"error a", "error a (repeated 1 time)", "error a (repeated 2 times)"}},
      {"a message that came once passes again after its window",
       {{E, "a", 0}, {E, "a", 10}, {E, "a", 25}},
       {"error a", "error a", "error a"}},
      {"a count reported, then a quiet window: the message passes again",
       {{E, "a", 0}, {E, "a", 1}, {E, "b", 10}, {E, "b", 21}, {E, "a", 22}},
       {"error a", "error a (repeated 1 time)", "error b", "error b", "error a"}},
  };
  for (const RepeatCase& c : cases) {
    EXPECT_EQ(Written(c.arrivals, false), c.lines) << c.what;
  }
}

TEST(LogRepeats, FlushWritesTheOpenCountsAndForgetsEveryMessage) {
  // "b" passes before the count of "a" because that count waits for its window or the flush; "b"
  // has no repeats and so gets no count line.
  EXPECT_EQ(Written({{LogType::Log, "a", 0}, {LogType::Log, "a", 1}, {LogType::Log, "b", 1}}, true),
            (std::vector<std::string>{"info a", "info b", "info a (repeated 1 time)"}));
  // The table full: the message seen longest ago gives way, its count written, and passes
  // again when it comes back.
  std::vector<Arrival> many = {{LogType::Log, "first", 0}, {LogType::Log, "first", 0.001}};
  for (int i = 1; i <= static_cast<int>(LogRepeats::Capacity); ++i)
    many.push_back({LogType::Log, "m" + std::to_string(i), i / 100.0});
  // Two seconds is well inside the window, so this would be held back if "first" were still
  // remembered.
  many.push_back({LogType::Log, "first", 2});
  const std::vector<std::string> lines = Written(many, false);
  // The first message, one line for each of the Capacity others, the count of "first" and its
  // return make Capacity + 3. The count precedes the last "m" message, whose arrival pushes
  // "first" out, hence index Capacity.
  ASSERT_EQ(lines.size(), LogRepeats::Capacity + 3);
  EXPECT_EQ(lines[LogRepeats::Capacity], "info first (repeated 1 time)");
  EXPECT_EQ(lines.back(), "info first");
}

TEST(LogRepeats, TheLogCountsRepeatsWhateverTheirStackAndHandsTheCountOn) {
  gptest::LogCapture log;
  for (int i = 0; i < 100; ++i) platform::Log::Error("No text for the key");
  platform::Log::Warning("Something else");
  // One error and one warning: the other 99 errors are held back until the flush.
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_FALSE(log.Entries()[0].stackTrace.empty());
  platform::Log::FlushRepeats();
  ASSERT_EQ(log.Entries().size(), 3u);
  EXPECT_EQ(log.Entries()[2].message, "No text for the key (repeated 99 times)");
  EXPECT_EQ(log.Entries()[2].type, LogType::Error);
  platform::Log::Error("No text for the key");
  EXPECT_EQ(log.Entries().size(), 4u) << "forgotten by the flush";
}

}  // namespace
