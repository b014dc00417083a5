#include "common/time/TimeHelper.h"

#include <array>
#include <span>

#include "common/runtime/CommonSettingTable.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/net/UdpClient.h"
#include "platform/system/Settings.h"

namespace common {
namespace {

constexpr std::size_t PacketLength = 48;
constexpr std::uint8_t ClientRequest = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
constexpr std::size_t TransmitSecondsOffset = 40;
constexpr std::size_t TransmitFractionOffset = 44;
constexpr std::uint32_t EraTopBit = 0x80000000u;

std::uint32_t BigEndian32(std::span<const std::uint8_t, PacketLength> packet, std::size_t offset) {
  return static_cast<std::uint32_t>(packet[offset]) << 24 | static_cast<std::uint32_t>(packet[offset + 1]) << 16 |
         static_cast<std::uint32_t>(packet[offset + 2]) << 8 | static_cast<std::uint32_t>(packet[offset + 3]);
}

platform::DateTime TransmitTime(std::span<const std::uint8_t, PacketLength> reply) {
  const std::uint64_t seconds = BigEndian32(reply, TransmitSecondsOffset);
  const std::uint64_t fraction = BigEndian32(reply, TransmitFractionOffset);
  if (seconds == 0 && fraction == 0) throw platform::FormatException("the reply carries no transmit time");
  const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000) / 0x100000000ull;
  // Era 0 runs from 1900 until the seconds field wraps in 2036; its times have the top bit set.
  const platform::DateTime era =
      (seconds & EraTopBit) != 0 ? platform::DateTime::FromParts(1900, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc)
                                 : platform::DateTime::FromParts(2036, 2, 7, 6, 28, 16, 0, platform::DateTimeKind::Utc);
  return era.AddTicks(static_cast<std::int64_t>(milliseconds) * platform::DateTime::TicksPerMillisecond);
}

platform::DateTime AskServer(const std::string& host, std::uint16_t port) {
  std::array<std::uint8_t, PacketLength> packet{};
  packet[0] = ClientRequest;
  return TimeHelper::ReplyTime(platform::UdpClient::Exchange(host, port, packet, PacketLength, TimeHelper::Timeout));
}

}  // namespace

std::int64_t TimeHelper::TimeSecondsUtc() { return ToSeconds(platform::DateTime::UtcNow()); }

std::int64_t TimeHelper::ToSeconds(platform::DateTime time) {
  return time.Ticks() / platform::DateTime::TicksPerSecond;
}

platform::DateTime TimeHelper::FromSeconds(std::int64_t seconds) {
  if (seconds < 0 || seconds > platform::DateTime::MaxTicks / platform::DateTime::TicksPerSecond) {
    throw platform::ArgumentOutOfRangeException("The seconds lie outside the date-time range.");
  }
  return platform::DateTime(seconds * platform::DateTime::TicksPerSecond, platform::DateTimeKind::Local)
      .ToUniversalTime();
}

platform::DateTime TimeHelper::NetworkTimeUtc(const platform::Settings& settings) {
  const std::uint16_t port = Port(settings);
  for (const std::string& host : Servers(settings)) {
    try {
      return AskServer(host, port);
    } catch (const platform::Exception& error) {
      platform::Log::Warning("The time server " + host + " gave no time: " + error.what());
    }
  }
  throw platform::Exception("Connection unavilable");
}

platform::DateTime TimeHelper::ReplyTime(std::span<const std::uint8_t> reply) {
  if (reply.size() < PacketLength) {
    throw platform::FormatException("the reply has " + std::to_string(reply.size()) + " bytes, fewer than 48");
  }
  return TransmitTime(reply.first<PacketLength>());
}

std::vector<std::string> TimeHelper::Servers(const platform::Settings& settings) {
  return settings.Texts(CommonSettingTable::TimeServers);
}

std::uint16_t TimeHelper::Port(const platform::Settings& settings) {
  return static_cast<std::uint16_t>(settings.WholeNumber(CommonSettingTable::TimePort));
}

}  // namespace common
