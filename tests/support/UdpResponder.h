#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace gptest {

// A UDP server on 127.0.0.1 (a free port) that answers each datagram with what its handler
// returns (nothing: no answer), one request at a time on a thread of its own.
class UdpResponder {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Handler = std::function<std::optional<Bytes>(const Bytes& request)>;

  explicit UdpResponder(Handler handler);
  ~UdpResponder();
  UdpResponder(const UdpResponder&) = delete;
  UdpResponder& operator=(const UdpResponder&) = delete;

  std::uint16_t Port() const noexcept { return _port; }
  // The requests received so far.
  std::vector<Bytes> Requests() const;

 private:
  void Serve();

  Handler _handler;
  int _socket = -1;
  std::uint16_t _port = 0;
  std::atomic<bool> _stopping = false;
  mutable std::mutex _mutex;
  std::vector<Bytes> _requests;
  std::thread _thread;
};

}  // namespace gptest
