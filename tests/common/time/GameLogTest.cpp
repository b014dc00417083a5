/*
 * Writes to the game log and checks what comes back from the preferences that the fixture owns.
 * Write puts a date and time in front of an entry and adds it to the stored text; a test can also
 * plant a stored log first. The stamps change with the clock, so texts are matched by pattern or
 * by their ends.
 */
#include "common/time/GameLog.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/base/Exceptions.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/LogCapture.h"

namespace {

using common::GameLog;

struct GameLogTest : testing::Test {
  platform::Prefs prefs;
};

TEST_F(GameLogTest, AppendsTimestampedLinesAndWritesTheEngineLog) {
  const gptest::LogCapture log;
  EXPECT_EQ(GameLog::Read(prefs), "");
  GameLog::Write(prefs, "first");
  GameLog::Write(prefs, "second line");
  const std::regex twoLines(
      R"(\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] first\n\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] second line\n)");
  EXPECT_TRUE(std::regex_match(GameLog::Read(prefs), twoLines)) << GameLog::Read(prefs);
  EXPECT_EQ(prefs.GetString("GameLog"), GameLog::Read(prefs));
  EXPECT_TRUE(log.Contains("first"));
  EXPECT_TRUE(log.Contains("second line"));
}

TEST_F(GameLogTest, WritesExceptionsWithKindMessageAndStack) {
  const gptest::LogCapture log;
  GameLog::Write(prefs, platform::FormatException("bad text"));
  EXPECT_NE(GameLog::Read(prefs).find("] FormatException: bad text\n  at "), std::string::npos);
  // Exactly one newline closes the entry, so the next one starts right below the stack.
  EXPECT_TRUE(GameLog::Read(prefs).ends_with("\n"));
  EXPECT_FALSE(GameLog::Read(prefs).ends_with("\n\n"));
}

TEST_F(GameLogTest, AStoredLogOverTheLimitIsEmptiedBeforeTheNextLine) {
  const gptest::LogCapture log;
  const std::string atLimit(GameLog::MaxLength, 'x');
  // Characters count, not bytes: 2^20 two-byte characters are still within the limit.
  std::string wideAtLimit;
  for (std::size_t i = 0; i < GameLog::MaxLength; ++i) wideAtLimit += "\xC3\xA9";
  for (const std::string& kept : {atLimit, wideAtLimit}) {
    prefs.SetString("GameLog", kept);
    GameLog::Write(prefs, "next");
    EXPECT_TRUE(GameLog::Read(prefs).starts_with(kept));
  }
  // One character over the limit, so the old text goes and only the new stamped line is left.
  prefs.SetString("GameLog", atLimit + "y");
  GameLog::Write(prefs, "next");
  EXPECT_TRUE(std::regex_match(GameLog::Read(prefs), std::regex(R"(\[[^\]]+\] next\n)")));
}

}  // namespace
