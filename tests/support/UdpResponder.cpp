/*
 * Receives UDP datagrams on a loopback socket in a background thread, records each one and sends
 * back what the handler returns. The test's thread and the server thread share the request list
 * under a mutex and the stop flag as an atomic. The destructor sets the flag, wakes the thread and
 * joins it before closing the socket.
 */
#include "tests/support/UdpResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace gptest {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

UdpResponder::UdpResponder(Handler handler) : _handler(std::move(handler)) {
  _socket = socket(AF_INET, SOCK_DGRAM, 0);
  // Port 0 lets the system choose a free port; getsockname then writes the chosen one into
  // address.
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("Cannot open the test's UDP responder.");
  }
  _port = ntohs(address.sin_port);
  // The thread starts last because Serve uses the socket and the handler at once.
  _thread = std::thread([this] { Serve(); });
}

UdpResponder::~UdpResponder() {
  // A datagram of our own wakes the thread, which then sees it is stopping.
  _stopping = true;
  const int waker = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in address = Loopback(_port);
  sendto(waker, "", 0, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  close(waker);
  _thread.join();
  close(_socket);
}

std::vector<UdpResponder::Bytes> UdpResponder::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void UdpResponder::Serve() {
  while (true) {
    Bytes request(2048);
    sockaddr_in client{};
    socklen_t length = sizeof client;
    const ssize_t received =
        recvfrom(_socket, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &length);
    // Checked before anything is stored, so the waking datagram is neither recorded nor answered.
    if (_stopping) return;
    if (received < 0) continue;
    request.resize(static_cast<std::size_t>(received));
    {
      const std::lock_guard lock(_mutex);
      // Recording comes before the reply, so a client that has its answer finds the request in
      // Requests(). The lock ends before the handler runs, which may therefore call Requests()
      // itself.
      _requests.push_back(request);
    }
    if (const std::optional<Bytes> reply = _handler(request)) {
      sendto(_socket, reply->data(), reply->size(), 0, reinterpret_cast<const sockaddr*>(&client), length);
    }
  }
}

}  // namespace gptest
