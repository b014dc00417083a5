/*
 * Checks the date type from its tick count up to its written forms. Dates are built from parts and
 * read back, pushed past both ends of the calendar, moved between local time and UTC, and written
 * in three cultures. The conversion test sets the process's time zone first, as its expected hours
 * rest on a fixed offset.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/base/Exceptions.h"

namespace {

using platform::Culture;
using platform::DateTime;
using platform::DateTimeKind;

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime::FromParts(1, 1, 1, 0, 0, 10).Ticks(), 10 * DateTime::TicksPerSecond);
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // A millisecond is 10,000 ticks. The parts name the first tick of the last millisecond, which
  // lies 9999 before the very last one.
  EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
  // Includes the leap day of 2000 and the last day of the leap year 2024, where a slip in counting
  // days would show.
  const struct {
    int year, month, day, hour, minute, second, millisecond;
  } dates[] = {
      {1, 1, 1, 0, 0, 0, 0}, {1900, 2, 28, 1, 2, 3, 4}, {2000, 2, 29, 12, 0, 0, 0}, {2024, 12, 31, 23, 59, 59, 999}};
  for (const auto& d : dates) {
    const DateTime time = DateTime::FromParts(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond);
    EXPECT_EQ(time.Year(), d.year);
    EXPECT_EQ(time.Month(), d.month);
    EXPECT_EQ(time.Day(), d.day);
    EXPECT_EQ(time.Hour(), d.hour);
    EXPECT_EQ(time.Minute(), d.minute);
    EXPECT_EQ(time.Second(), d.second);
    EXPECT_EQ(time.Millisecond(), d.millisecond);
  }
}

TEST(DateTime, RejectsMomentsOutsideTheCalendar) {
  EXPECT_THROW(DateTime(-1), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), platform::ArgumentOutOfRangeException);
  // 1900 can be divided by 100 but not by 400, so it has no 29 February.
  EXPECT_THROW(DateTime::FromParts(1900, 2, 29), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromParts(0, 1, 1), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromParts(2024, 1, 1, 24), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(DateTime::MaxTicks).AddTicks(1), platform::ArgumentOutOfRangeException);
  // 5 - 6 is -1, one tick before the start of the calendar.
  EXPECT_THROW(DateTime(5).AddTicks(-6), platform::ArgumentOutOfRangeException);
}

TEST(DateTime, ConvertsBetweenLocalTimeAndUtc) {
  // The sign in a POSIX zone text is the reverse of the usual one, so "XYZ-3" means UTC+3. tzset
  // makes the C library take up the change.
  setenv("TZ", "XYZ-3", 1);  // three hours east of UTC, no daylight saving
  tzset();
  const DateTime utc = DateTime::FromParts(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 3);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  // Midnight less three hours is 21:00 on 31 December 2023.
  EXPECT_EQ(DateTime(utc.Ticks()).ToUniversalTime().Hour(), 21);  // unspecified counts as local
  EXPECT_EQ(utc.ToUniversalTime().Hour(), 0);
  EXPECT_EQ(DateTime(0).ToUniversalTime().Ticks(), 0);  // clamped at the start of the range
  // std::time counts whole seconds, so it may lag by almost one, and the two clocks are read one
  // after the other; two seconds cover both.
  EXPECT_LE(
      std::abs(DateTime::UtcNow().Ticks() - (DateTime::UnixEpochTicks + std::time(nullptr) * DateTime::TicksPerSecond)),
      2 * DateTime::TicksPerSecond);
}

TEST(DateTime, WritesTheCultureGeneralForm) {
  // Month, day and hour are picked to show the zeros: the invariant form pads the day and the
  // hour, English neither, and Russian the day but not the hour.
  const DateTime morning = DateTime::FromParts(2026, 12, 3, 7, 8, 5);
  const DateTime afternoon = DateTime::FromParts(2026, 1, 23, 13, 0, 9);
  // On a 12-hour clock, 0:30 is written as 12:30 AM.
  const DateTime midnight = DateTime::FromParts(2026, 1, 23, 0, 30, 0);
  EXPECT_EQ(morning.ToGeneralText(Culture::Invariant()), "12/03/2026 07:08:05");
  EXPECT_EQ(morning.ToGeneralText(Culture::English()), "12/3/2026 7:08:05 AM");
  EXPECT_EQ(afternoon.ToGeneralText(Culture::English()), "1/23/2026 1:00:09 PM");
  EXPECT_EQ(midnight.ToGeneralText(Culture::English()), "1/23/2026 12:30:00 AM");
  EXPECT_EQ(morning.ToGeneralText(Culture::Russian()), "03.12.2026 7:08:05");
  EXPECT_EQ(morning.ToShortDateText(Culture::English()), "12/3/2026");
  EXPECT_EQ(morning.ToShortDateText(Culture::Russian()), "03.12.2026");
}

TEST(DateTime, WritesADateForReadingAsEachLanguageDoes) {
  // Day 2 tells English, "2 Jan", from the invariant form, "02 Jan".
  const DateTime newYear = DateTime::FromParts(2027, 1, 2, 23, 59, 0);
  const DateTime christmas = DateTime::FromParts(2026, 12, 25, 0, 0, 0);
  EXPECT_EQ(newYear.ToReadableDateText(Culture::English()), "2 Jan 2027");
  EXPECT_EQ(christmas.ToReadableDateText(Culture::English()), "25 Dec 2026");
  EXPECT_EQ(newYear.ToReadableDateText(Culture::Russian()), "02.01.2027");
  EXPECT_EQ(newYear.ToReadableDateText(Culture::Invariant()), "02 Jan 2027");
  // Addresses are compared: a known name gives the one shared culture, and an unknown name gives
  // null, not a default.
  EXPECT_EQ(Culture::ForLanguageName("Russian"), &Culture::Russian());
  EXPECT_EQ(Culture::ForLanguageName("English"), &Culture::English());
  EXPECT_EQ(Culture::ForLanguageName("Klingon"), nullptr);
}

}  // namespace
