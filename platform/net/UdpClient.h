#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// One request and reply over UDP.
class UdpClient {
 public:
  // Resolves `host` (the first IPv4 address of the answer), sends `request` to it on `port`
  // from a new socket and returns the first datagram that comes back, cut to `maxReplyLength`
  // bytes. Sending and receiving each wait at most `timeout` (above zero). Throws TimeoutException when no
  // reply came in time, IOException when the name does not resolve or the socket fails (also
  // when the host reports the port closed). The socket is closed in every case.
  static std::vector<std::uint8_t> Exchange(const std::string& host, std::uint16_t port,
                                            std::span<const std::uint8_t> request, std::size_t maxReplyLength,
                                            std::chrono::milliseconds timeout);
};

}  // namespace platform
