/*
 * Checks one request and its reply over UDP against a responder on the same machine, whose
 * callback decides what to answer. The cases cover the size limit, the time-out and a port where
 * nobody listens.
 */
#include "platform/net/UdpClient.h"

#include <gtest/gtest.h>

#include <future>

#include "platform/base/Exceptions.h"
#include "tests/support/UdpResponder.h"

namespace {

using platform::UdpClient;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

TEST(UdpClient, SendsTheRequestAndReturnsTheReplyCutToSize) {
  gptest::UdpResponder responder([](const Bytes& request) {
    Bytes reply = request;
    reply.insert(reply.end(), {7, 8, 9});
    return reply;
  });
  EXPECT_EQ(UdpClient::Exchange("127.0.0.1", responder.Port(), Bytes{1, 2}, 64, 2s), (Bytes{1, 2, 7, 8, 9}));
  // The reply has five bytes and the limit is 3, so the rest is dropped.
  EXPECT_EQ(UdpClient::Exchange("localhost", responder.Port(), Bytes{1, 2}, 3, 2s), (Bytes{1, 2, 7}));
}

TEST(UdpClient, AReplyAfterTheTimeOutIsNotTaken) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  int request = 0;
  gptest::UdpResponder responder([&](const Bytes&) {
    if (++request == 1) released.wait();  // the first reply comes only after the client gave up
    return Bytes{static_cast<std::uint8_t>(request)};
  });
  // The responder is still held in its first callback, so the time-out must strike.
  EXPECT_THROW(UdpClient::Exchange("127.0.0.1", responder.Port(), Bytes{0}, 16, 100ms), platform::TimeoutException);
  // Has to come before the next exchange, which the held responder could not answer. That exchange
  // must return 2 and not the late 1.
  release.set_value();
  EXPECT_EQ(UdpClient::Exchange("127.0.0.1", responder.Port(), Bytes{0}, 16, 2s), Bytes{2});
}

TEST(UdpClient, AClosedPortFails) {
  std::uint16_t closedPort;
  {
    // The inner scope ends the responder and leaves a port number where nothing listens.
    gptest::UdpResponder responder([](const Bytes&) { return std::nullopt; });
    closedPort = responder.Port();
  }
  EXPECT_THROW(UdpClient::Exchange("127.0.0.1", closedPort, Bytes{0}, 16, 2s), platform::IOException);
  EXPECT_THROW(UdpClient::Exchange("127.0.0.1", closedPort, Bytes{0}, 16, 0ms), platform::ArgumentOutOfRangeException);
}

}  // namespace
