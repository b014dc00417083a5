#include "common/time/GameLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "platform/base/Exceptions.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/LogCapture.h"

namespace {

using common::GameLog;

TEST(GameLog, AppendsTimestampedLinesAndWritesTheEngineLog) {
  const gptest::LogCapture log;
  platform::Prefs::Install(std::make_unique<platform::MemoryPreferences>());
  EXPECT_EQ(GameLog::Read(), "");
  GameLog::Write("first");
  GameLog::Write("second line");
  const std::regex twoLines(
      R"(\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] first\n\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] second line\n)");
  EXPECT_TRUE(std::regex_match(GameLog::Read(), twoLines)) << GameLog::Read();
  EXPECT_EQ(platform::Prefs::GetString("GameLog"), GameLog::Read());
  EXPECT_TRUE(log.Contains("first"));
  EXPECT_TRUE(log.Contains("second line"));
}

TEST(GameLog, WritesExceptionsWithKindMessageAndStack) {
  const gptest::LogCapture log;
  GameLog::Write(platform::FormatException("bad text"));
  EXPECT_NE(GameLog::Read().find("] FormatException: bad text\n  at "), std::string::npos);
  EXPECT_TRUE(GameLog::Read().ends_with("\n"));
  EXPECT_FALSE(GameLog::Read().ends_with("\n\n"));
}

TEST(GameLog, AStoredLogOverTheLimitIsEmptiedBeforeTheNextLine) {
  const gptest::LogCapture log;
  const std::string atLimit(GameLog::MaxLength, 'x');
  // Characters count, not bytes: 2^20 two-byte characters are still within the limit.
  std::string wideAtLimit;
  for (std::size_t i = 0; i < GameLog::MaxLength; ++i) wideAtLimit += "\xC3\xA9";
  for (const std::string& kept : {atLimit, wideAtLimit}) {
    platform::Prefs::SetString("GameLog", kept);
    GameLog::Write("next");
    EXPECT_TRUE(GameLog::Read().starts_with(kept));
  }
  platform::Prefs::SetString("GameLog", atLimit + "y");
  GameLog::Write("next");
  EXPECT_TRUE(std::regex_match(GameLog::Read(), std::regex(R"(\[[^\]]+\] next\n)")));
}

}  // namespace
