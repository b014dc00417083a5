#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/Pipe.h"

namespace gptest {

// A program started in the background with its standard output on a pipe, for tests that
// follow its progress line by line and end it at a moment of their choosing:
//
//   gptest::SpawnedProcess saver({GP_BINARY_DIR "/tools/save_loop", file});
//   while (saver.ReadLine(10000) != "5") {}
//   saver.Kill(SIGKILL);
//   EXPECT_EQ(saver.Wait(), 128 + SIGKILL);
//
// Its standard input and error are this process's. A process still running when the object
// goes is killed and waited for.
class SpawnedProcess {
 public:
  // Starts `arguments[0]` (a path) with the arguments as they are, no shell in between.
  // Throws std::runtime_error when it cannot start.
  explicit SpawnedProcess(const std::vector<std::string>& arguments);
  ~SpawnedProcess();
  SpawnedProcess(const SpawnedProcess&) = delete;
  SpawnedProcess& operator=(const SpawnedProcess&) = delete;

  // The next line of its output without the line break; nothing once the output has ended
  // (a last line without a break is a line). Throws std::runtime_error when no line comes
  // within `timeoutMilliseconds`: a guard against a hung child, not a measure of time.
  std::optional<std::string> ReadLine(int timeoutMilliseconds);
  void Kill(int signal);
  // Waits for the end; the exit status, or 128 plus the signal that ended it.
  int Wait();

 private:
  pid_t _pid = -1;
  Pipe _out;
  std::string _pending;
  bool _ended = false;
};

}  // namespace gptest
