/*
 * Checks the analytics writer that puts each event into a file as one JSON object per line. One
 * test fixes the clock and compares the whole file byte for byte; the other covers a writer that
 * is switched off and one whose path cannot be written. A fake storage counts commits in both, so
 * a line written without being reported to it, or reported without being written, fails.
 */
#include "platform/localservices/JsonLinesAnalytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/FakeStorageSync.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::DateTime;
using platform::JsonLinesAnalytics;

const DateTime Moment = DateTime::FromParts(2026, 12, 23, 7, 18, 0, 123, platform::DateTimeKind::Utc);

TEST(JsonLinesAnalytics, WritesOneLineOfJsonPerEventWithItsTimeNameAndParameters) {
  const gptest::TempFolder folder;
  const auto file = folder / "data" / "analytics.jsonl";
  gptest::FakeStorageSync storage;
  JsonLinesAnalytics analytics(
      file, true, [] { return Moment; }, storage);
  analytics.SetApiKey("the-secret-key");
  analytics.ReportEvent("Play");
  analytics.ReportEvent("Score", {{"Score", 12}});
  // JSON text has to be UTF-8, and neither 0xFF nor 0xFE can occur in it, so each becomes U+FFFD
  // (EF BF BD). The parameters come out sorted by key, Bad before Item, though given the other way
  // round.
  analytics.ReportEvent("ItemUnlocked", {{"Item", "Hammer \"big\""}, {"Bad", std::string("\xff\xfe")}});
  EXPECT_EQ(gptest::ReadFileBytes(file),
            "{\"time\":\"2026-12-23T07:18:00.123Z\",\"name\":\"Play\",\"parameters\":{}}\n"
            "{\"time\":\"2026-12-23T07:18:00.123Z\",\"name\":\"Score\",\"parameters\":{\"Score\":12}}\n"
            "{\"time\":\"2026-12-23T07:18:00.123Z\",\"name\":\"ItemUnlocked\",\"parameters\":"
            "{\"Bad\":\"\xef\xbf\xbd\xef\xbf\xbd\",\"Item\":\"Hammer \\\"big\\\"\"}}\n");
  EXPECT_EQ(storage.committed, 3) << "each line told to the storage that keeps it";
}

TEST(JsonLinesAnalytics, SwitchedOffOrUnwritableItLosesEventsQuietlyOnce) {
  const gptest::LogCapture log;
  const gptest::TempFolder folder;
  gptest::FakeStorageSync storage;
  JsonLinesAnalytics off(folder / "analytics.jsonl", false, {}, storage);
  off.ReportEvent("Play");
  EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));

  std::filesystem::create_directory(folder / "a folder");
  // A directory in the file's place cannot be opened for writing even by root. Two events follow,
  // so a warning for each would count 2.
  JsonLinesAnalytics blocked(folder / "a folder", true, {}, storage);
  blocked.ReportEvent("Play");
  blocked.ReportEvent("Rate");
  EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
  EXPECT_TRUE(log.Contains("cannot be written; events are lost"));
  EXPECT_EQ(storage.committed, 0) << "nothing written, nothing to keep";
}

}  // namespace
