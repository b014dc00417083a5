#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/Culture.h"

namespace platform {

// Whether a date-time is local time, UTC, or neither said.
enum class DateTimeKind { Unspecified, Utc, Local };

// A moment as ticks of 100 ns since 0001-01-01 00:00:00, from then to 9999-12-31 23:59:59.9999999,
// with its kind. Local time follows the system's time zone (TZ).
class DateTime {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00:00, the start of Unix time.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Throws ArgumentOutOfRangeException for ticks outside 0 ... MaxTicks.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws ArgumentOutOfRangeException for a part out of its range (or a day the month lacks).
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime UtcNow();
  static DateTime Now();

  std::int64_t Ticks() const noexcept { return _ticks; }
  DateTimeKind Kind() const noexcept { return _kind; }

  int Year() const noexcept;
  int Month() const noexcept;
  int Day() const noexcept;
  int Hour() const noexcept { return static_cast<int>(_ticks / (TicksPerSecond * 3600) % 24); }
  int Minute() const noexcept { return static_cast<int>(_ticks / (TicksPerSecond * 60) % 60); }
  int Second() const noexcept { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  int Millisecond() const noexcept { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

  // A UTC time unchanged; otherwise read as local time and moved by the zone's offset then.
  DateTime ToUniversalTime() const;
  // A local time unchanged; otherwise read as UTC and moved into the system's zone.
  DateTime ToLocalTime() const;
  // Throws ArgumentOutOfRangeException when the result leaves the range.
  DateTime AddTicks(std::int64_t ticks) const;

  // The culture's general form: short date, a space, long time ("12/23/2026 7:18:00 AM").
  std::string ToGeneralText(const Culture& culture) const;
  // The culture's short date ("12/23/2026").
  std::string ToShortDateText(const Culture& culture) const;
  // The culture's date for people to read ("2 Jan 2027", "02.01.2027").
  std::string ToReadableDateText(const Culture& culture) const;

  // Moments compare by their ticks; the kind is not compared.
  friend bool operator==(const DateTime& a, const DateTime& b) noexcept { return a._ticks == b._ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) noexcept { return a._ticks <=> b._ticks; }

 private:
  std::string ToText(std::string_view pattern, const Culture& culture) const;

  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace platform
