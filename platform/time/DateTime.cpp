/*
 * Converts between ticks and calendar dates, moves moments between UTC and the system's zone, and
 * writes them by a culture's patterns. Dates pass through a day number counted from 1970-01-01,
 * which DaysBeforeUnixEpoch shifts to or from the day count held in the ticks. The constructor
 * rejects ticks out of range, so zone conversions clamp their result first, and AddTicks tests
 * before it adds.
 */
#include "platform/time/DateTime.h"

#include <ctime>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Years run from March here, which puts the leap day last; January and February therefore belong
  // to the year before.
  year -= month <= 2;
  // Integer division truncates towards zero, so negative years are shifted first to round down to
  // their 400-year era.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  // Counts days from 1 March: 1 March gives 0, 1 April gives (153 + 2) / 5 = 31, and 1 January
  // gives 306.
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
  int year;
  int month;
  int day;
};

constexpr CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Takes out the leap days before dividing, so that the last day of a leap year stays in it: day
  // 1460 gives 1459 / 365 = 3, where 1460 / 365 would already be 4.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // The inverse of the month formula in DaysFromCivil: day 30 gives 152 / 153 = 0 (March), day 31
  // gives 157 / 153 = 1 (April).
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2);
  return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

constexpr std::int64_t DaysBeforeUnixEpoch = -DaysFromCivil(1, 1, 1);
static_assert(DaysBeforeUnixEpoch * DateTime::TicksPerDay == DateTime::UnixEpochTicks);

// Plain division rounds down correctly here because a DateTime's ticks are never negative.
CivilDate DateOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - DaysBeforeUnixEpoch); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Rounds down for a positive divisor, so a moment before 1970 falls in the second that contains
// it: -1 tick gives second -1, not 0.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The system zone's offset from UTC, in seconds, at the UTC moment `utcTicks`.
std::int64_t ZoneOffsetSeconds(std::int64_t utcTicks) {
  const std::time_t seconds = FloorDivide(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond);
  std::tm local{};
  // When the system cannot convert the moment, the offset is 0 and local time equals UTC.
  if (!localtime_r(&seconds, &local)) return 0;
  return local.tm_gmtoff;
}

// Near either end of the range a zone's offset could push the ticks outside it and make the
// constructor throw; the result is pinned to the limit instead.
std::int64_t Clamped(std::int64_t ticks) {
  return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

void AppendNumber(std::string& text, int value, std::size_t minimumDigits) {
  const std::string digits = std::to_string(value);
  if (digits.size() < minimumDigits) text.append(minimumDigits - digits.size(), '0');
  text += digits;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks > MaxTicks)
    throw ArgumentOutOfRangeException("Ticks must be from 0 to " + std::to_string(MaxTicks) + ".");
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
  // The month must be tested before the day: DaysInMonth indexes its table with it, and || stops
  // at the first failure.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
    throw ArgumentOutOfRangeException("Year, month, day, hour, minute, second or millisecond is out of range.");
  }
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysBeforeUnixEpoch;
  const std::int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
  return DateTime(seconds * TicksPerSecond + millisecond * TicksPerMillisecond, kind);
}

DateTime DateTime::UtcNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // One tick is 100 ns, hence the division; the remainder is dropped.
  return DateTime(UnixEpochTicks + now.tv_sec * TicksPerSecond + now.tv_nsec / 100, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const noexcept { return DateOf(_ticks).year; }
int DateTime::Month() const noexcept { return DateOf(_ticks).month; }
int DateTime::Day() const noexcept { return DateOf(_ticks).day; }

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset at the wall time read as UTC, then corrected at the moment that gives.
  const std::int64_t guess = ZoneOffsetSeconds(_ticks);
  // Say the offset goes from +1 h to +2 h at 01:00 UTC. A wall time of 01:30 that day first gives
  // +2 h, which leads to 23:30 UTC the day before; the offset there is +1 h, so the result is
  // 00:30 UTC.
  const std::int64_t offset = ZoneOffsetSeconds(_ticks - guess * TicksPerSecond);
  return DateTime(Clamped(_ticks - offset * TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return DateTime(Clamped(_ticks + ZoneOffsetSeconds(_ticks) * TicksPerSecond), DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // Compares with the room left on either side rather than adding first, since the sum could
  // overflow.
  if ((ticks > 0 && ticks > MaxTicks - _ticks) || (ticks < 0 && ticks < -_ticks)) {
    throw ArgumentOutOfRangeException("The added time takes the date-time out of its range.");
  }
  return DateTime(_ticks + ticks, _kind);
}

std::string DateTime::ToGeneralText(const Culture& culture) const {
  return ToText(culture.shortDatePattern + " " + culture.longTimePattern, culture);
}

std::string DateTime::ToShortDateText(const Culture& culture) const {
  return ToText(culture.shortDatePattern, culture);
}

std::string DateTime::ToReadableDateText(const Culture& culture) const {
  return ToText(culture.readableDatePattern, culture);
}

// Takes the pattern one run of equal letters at a time, the run's length choosing the form:
// "dd.MM.yyyy" gives "02.01.2027". There is no quoting or escaping, so a pattern letter meant as
// plain text is replaced too.
std::string DateTime::ToText(std::string_view pattern, const Culture& culture) const {
  const CivilDate date = DateOf(_ticks);
  std::string text;
  for (std::size_t i = 0; i < pattern.size();) {
    const char letter = pattern[i];
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
    const std::size_t digits = run >= 2 ? 2 : 1;
    switch (letter) {
      case 'd':
        AppendNumber(text, date.day, digits);
        break;
      case 'M':
        if (run >= 3) {
          text += culture.monthAbbreviations[static_cast<std::size_t>(date.month - 1)];
        } else {
          AppendNumber(text, date.month, digits);
        }
        break;
      case 'y':
        AppendNumber(text, date.year, run);
        break;
      case 'H':
        AppendNumber(text, Hour(), digits);
        break;
      case 'h':
        // Midnight and noon both show as 12, and 13 shows as 1.
        AppendNumber(text, Hour() % 12 == 0 ? 12 : Hour() % 12, digits);
        break;
      case 'm':
        AppendNumber(text, Minute(), digits);
        break;
      case 's':
        AppendNumber(text, Second(), digits);
        break;
      case 't':
        // A run of any length gives one full marker.
        text += Hour() < 12 ? "AM" : "PM";
        break;
      default:
        text.append(run, letter);
        break;
    }
    i += run;
  }
  return text;
}

}  // namespace platform
