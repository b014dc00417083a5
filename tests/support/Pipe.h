#pragma once

namespace gptest {

// Both ends of a pipe, closed on exec and when it goes. Throws std::runtime_error when the
// pipe cannot be made.
struct Pipe {
  int ends[2] = {-1, -1};

  Pipe();
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  void CloseRead();
  void CloseWrite();
};

}  // namespace gptest
