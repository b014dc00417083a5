/*
 * Runs the network time query against a small UDP server on this machine and checks the
 * conversions between dates and seconds. A test starts a responder, passes its port to Use, which
 * fills the fixture's settings, and then asks for the time. The helper tries the hosts in order
 * and logs a warning for a host that fails, which the fixture's capture counts. When the second
 * host fails too, an exception reaches the caller.
 */
#include "common/time/TimeHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/base/Exceptions.h"
#include "platform/system/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UdpResponder.h"

namespace {

using common::TimeHelper;
using platform::DateTime;
using platform::DateTimeKind;
using Bytes = gptest::UdpResponder::Bytes;

// Builds a reply with the transmit time in bytes 40 to 47: the seconds, then the fraction in units
// of 1/2^32 second, both with the high byte first. A length of 40 cuts exactly that time off.
Bytes Reply(std::uint32_t seconds, std::uint32_t fraction, std::size_t length = 48) {
  Bytes reply(48);
  reply[0] = 0x1C;
  for (int i = 0; i < 4; ++i) {
    reply[40 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
    reply[44 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
  }
  reply.resize(length);
  return reply;
}

// Points the time helper at the given hosts on the responder's port.
class TimeServers : public ::testing::Test {
 protected:
  // The port is an int so that a number no port can have, such as 70000, can be written too.
  void Use(const std::string& hostsJson, int port) {
    settings = platform::Settings::Parse(
        R"({"TimeServers": )" + hostsJson + R"(, "TimePort": )" + std::to_string(port) + "}", "the test's settings");
  }

  gptest::LogCapture log;
  platform::Settings settings;
};

TEST_F(TimeServers, AGoodReplyGivesItsTransmitTime) {
  gptest::UdpResponder server([](const Bytes&) { return Reply(3'913'056'000u, 0x80000000u); });
  Use(R"(["127.0.0.1"])", server.Port());
  const DateTime time = TimeHelper::NetworkTimeUtc(settings);
  // 0x80000000 is half of 2^32, so the fraction adds 500 milliseconds.
  EXPECT_EQ(time, DateTime::FromParts(2024, 1, 1, 0, 0, 0, 500));
  EXPECT_EQ(time.Kind(), DateTimeKind::Utc);
  ASSERT_EQ(server.Requests().size(), 1u);
  Bytes request(48);
  request[0] = 0x1B;
  EXPECT_EQ(server.Requests()[0], request);
}

TEST_F(TimeServers, SecondsWithTheTopBitClearCountFrom2036) {
  gptest::UdpResponder server([](const Bytes&) { return Reply(1, 0); });
  Use(R"(["127.0.0.1"])", server.Port());
  // Seconds counted from 1900 overflow 32 bits on 7 February 2036 at 06:28:16, and the reply is
  // one second after that.
  EXPECT_EQ(TimeHelper::NetworkTimeUtc(settings), DateTime::FromParts(2036, 2, 7, 6, 28, 17));
}

TEST_F(TimeServers, AFirstHostThatDoesNotAnswerIsLoggedAndTheSecondAsked) {
  // Nothing listens on 127.0.0.2 at that port: the host reports it closed.
  gptest::UdpResponder server([](const Bytes&) { return Reply(3'913'056'000u, 0); });
  Use(R"(["127.0.0.2", "localhost"])", server.Port());
  EXPECT_EQ(TimeHelper::NetworkTimeUtc(settings), DateTime::FromParts(2024, 1, 1));
  EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
  EXPECT_TRUE(log.Contains("The time server 127.0.0.2 gave no time"));
}

TEST_F(TimeServers, RepliesWithoutATransmitTimeCountAsFailures) {
  int request = 0;
  // Both host names reach this one responder, so the count of requests tells them apart: the first
  // gets the short reply, the second a full one of zeros.
  gptest::UdpResponder server(
      [&](const Bytes&) { return ++request == 1 ? Reply(3'913'056'000u, 0, 40) : Reply(0, 0); });
  Use(R"(["127.0.0.1", "localhost"])", server.Port());
  EXPECT_THROW(
      try { TimeHelper::NetworkTimeUtc(settings); } catch (const platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Connection unavilable");
        throw;
      },
      platform::Exception);
  EXPECT_TRUE(log.Contains("the reply has 40 bytes, fewer than 48"));
  EXPECT_TRUE(log.Contains("the reply carries no transmit time"));
}

TEST_F(TimeServers, BothFailingGivesConnectionUnavailable) {
  std::uint16_t closedPort;
  {
    // Binding a responder and letting it go gives a port number where nothing listens any more.
    gptest::UdpResponder gone([](const Bytes&) { return std::nullopt; });
    closedPort = gone.Port();
  }
  Use(R"(["127.0.0.1", "127.0.0.2"])", closedPort);
  try {
    TimeHelper::NetworkTimeUtc(settings);
    ADD_FAILURE() << "no failure";
  } catch (const platform::Exception& error) {
    EXPECT_STREQ(error.Kind(), "Exception");
    EXPECT_STREQ(error.what(), "Connection unavilable");
  }
  EXPECT_EQ(log.Count(platform::LogType::Warning), 2);
}

TEST_F(TimeServers, BadSettingsFallBackToTheDefaults) {
  Use("[]", 70000);
  EXPECT_EQ(TimeHelper::Servers(settings).size(), 2u);
  EXPECT_EQ(TimeHelper::Port(settings), 123);
  EXPECT_EQ(log.Count(platform::LogType::Warning), 2);
}

TEST(TimeHelper, ConvertsBetweenDateTimesAndSeconds) {
  EXPECT_EQ(TimeHelper::ToSeconds(DateTime::FromParts(1, 1, 1, 0, 0, 10, 999)), 10);
  EXPECT_EQ(TimeHelper::ToSeconds(DateTime::FromParts(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)), 62'135'596'800);
  const std::int64_t now = std::time(nullptr) + 62'135'596'800;
  EXPECT_LE(std::abs(TimeHelper::TimeSecondsUtc() - now), 2);

  // In this notation the sign is reversed: XYZ-3 is three hours ahead of UTC. FromSeconds takes
  // its seconds as local time, so midnight on 1 January 1970 becomes 21:00 UTC the day before.
  setenv("TZ", "XYZ-3", 1);
  tzset();
  const DateTime utc = TimeHelper::FromSeconds(62'135'596'800);
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc, DateTime::FromParts(1969, 12, 31, 21, 0, 0));
  EXPECT_THROW(TimeHelper::FromSeconds(-1), platform::ArgumentOutOfRangeException);
  EXPECT_THROW(TimeHelper::FromSeconds(std::int64_t{1} << 62), platform::ArgumentOutOfRangeException);
}

}  // namespace
