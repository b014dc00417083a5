/*
 * Makes one blocking UDP round trip with POSIX sockets. Exchange checks the time-out, has Resolve
 * turn the name into an address, then opens, limits and connects a socket before it sends once and
 * receives once. A failed socket call goes to ThrowSocketError, which picks the exception from
 * errno.
 */
#include "platform/net/UdpClient.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/base/Exceptions.h"
#include "platform/system/FileDescriptor.h"

namespace platform {
namespace {

[[noreturn]] void ThrowSocketError(const std::string& host, const char* step, int error) {
  // With SO_RCVTIMEO or SO_SNDTIMEO set, a blocking call that runs out of time fails with one of
  // these two codes.
  if (error == EAGAIN || error == EWOULDBLOCK) throw TimeoutException("No reply from " + host + " in time.");
  throw IOException("UDP " + std::string(step) + " with " + host + " failed: " + std::strerror(error) + ".");
}

sockaddr_in Resolve(const std::string& host, std::uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const int code = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (code != 0 || !found) {
    if (found) freeaddrinfo(found);
    throw IOException("Cannot resolve " + host + ": " +
                      (code == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(code)) + ".");
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> answer(found, freeaddrinfo);
  sockaddr_in address{};
  // The AF_INET hint makes the answer a sockaddr_in. No service name was asked for, so the port is
  // filled in afterwards, in network byte order.
  std::memcpy(&address, answer->ai_addr, sizeof address);
  address.sin_port = htons(port);
  return address;
}

}  // namespace

std::vector<std::uint8_t> UdpClient::Exchange(const std::string& host, std::uint16_t port,
                                              std::span<const std::uint8_t> request, std::size_t maxReplyLength,
                                              std::chrono::milliseconds timeout) {
  // A zero time-out would mean waiting for ever.
  if (timeout.count() <= 0) throw ArgumentOutOfRangeException("A UDP exchange needs a time-out above zero.");
  const sockaddr_in address = Resolve(host, port);
  const FileDescriptor socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (socket.Get() < 0) ThrowSocketError(host, "socket", errno);
  timeval wait{};
  // Splits the milliseconds: 2500 becomes 2 s and 500000 µs.
  wait.tv_sec = static_cast<time_t>(timeout.count() / 1000);
  wait.tv_usec = static_cast<suseconds_t>(timeout.count() % 1000 * 1000);
  if (setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) != 0 ||
      setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0) {
    ThrowSocketError(host, "set-up", errno);
  }
  // Connecting a UDP socket sends nothing. It fixes the peer, so datagrams from other addresses
  // are not received and a closed port comes back as an error.
  if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ThrowSocketError(host, "connect", errno);
  }
  ssize_t sent;
  do sent = send(socket.Get(), request.data(), request.size(), 0);
  while (sent < 0 && errno == EINTR);
  if (sent < 0) ThrowSocketError(host, "send", errno);
  std::vector<std::uint8_t> reply(maxReplyLength);
  ssize_t received;
  // A signal can interrupt the wait, which is no failure, so the call is repeated. What a datagram
  // holds beyond the buffer is dropped.
  do received = recv(socket.Get(), reply.data(), reply.size(), 0);
  while (received < 0 && errno == EINTR);
  if (received < 0) ThrowSocketError(host, "receive", errno);
  reply.resize(static_cast<std::size_t>(received));
  return reply;
}

}  // namespace platform
