#include "platform/net/UdpClient.h"

#include "platform/base/Exceptions.h"

namespace platform {

// A page can send no UDP datagram (Emscripten's sockets would try a WebSocket to the host
// instead), so every exchange fails at once and its caller falls back.
std::vector<std::uint8_t> UdpClient::Exchange(const std::string& host, std::uint16_t, std::span<const std::uint8_t>,
                                              std::size_t, std::chrono::milliseconds) {
  throw IOException("UDP with " + host + " is not possible in a browser.");
}

}  // namespace platform
