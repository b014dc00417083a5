#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace platform {
class Settings;
}

namespace common {

// Seconds since 0001-01-01 00:00:00, and the current UTC time from a time server (SNTP).
//
// The servers are the settings of CommonSettingTable's rows TimeServers (host names, tried in
// order; by default a public NTP pool host, then a second public time server) and TimePort, in
// the settings given (the process's, in its context).
class TimeHelper {
 public:
  static constexpr std::chrono::milliseconds Timeout{8000};

  // The current UTC time in whole seconds since 0001-01-01 00:00:00.
  static std::int64_t TimeSecondsUtc();
  // The ticks / 10 000 000, truncated; local and UTC times are not converted.
  static std::int64_t ToSeconds(platform::DateTime time);
  // `seconds` after 0001-01-01 00:00:00 read as local time, converted to UTC.
  // ArgumentOutOfRangeException for seconds outside the date-time range.
  static platform::DateTime FromSeconds(std::int64_t seconds);

  // One SNTP exchange with each server in turn until one answers with a transmit time;
  // blocks meanwhile. Each failure is logged; when all fail, throws platform::Exception
  // "Connection unavilable". A transmit time whose seconds have the top bit clear counts
  // from 2036-02-07 06:28:16 (the next NTP era), else from 1900-01-01.
  static platform::DateTime NetworkTimeUtc(const platform::Settings& settings);

  // The transmit time of a server's reply, read as NetworkTimeUtc does; FormatException when
  // the reply is shorter than an SNTP packet or carries no transmit time.
  static platform::DateTime ReplyTime(std::span<const std::uint8_t> reply);

  static std::vector<std::string> Servers(const platform::Settings& settings);
  static std::uint16_t Port(const platform::Settings& settings);
};

}  // namespace common
