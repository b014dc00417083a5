/*
 * Starts a child program with its standard output joined to a pipe and hands that output back line
 * by line. The constructor spawns the child, ReadLine moves bytes from the pipe into _pending and
 * cuts lines from it, and Wait collects the exit status. _pid doubles as the state: it is negative
 * once the child has been waited for.
 */
#include "tests/support/SpawnedProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace gptest {

SpawnedProcess::SpawnedProcess(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw std::runtime_error("SpawnedProcess needs a program");
  // Reading stops when the test is done with it; a child writing on must not end it.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, _out.ends[1], STDOUT_FILENO);
  const int error = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(error));
  // The child now holds its own copy of the write end. If this one stayed open, read would not
  // return 0 after the child's exit, and ReadLine would time out instead of seeing the end.
  _out.CloseWrite();
}

SpawnedProcess::~SpawnedProcess() {
  if (_pid < 0) return;
  Kill(SIGKILL);
  Wait();
}

std::optional<std::string> SpawnedProcess::ReadLine(int timeoutMilliseconds) {
  for (;;) {
    // One read may bring several lines: after "4\n5\n" this call returns "4", and the next returns
    // "5" without polling.
    const std::size_t lineEnd = _pending.find('\n');
    if (lineEnd != std::string::npos) {
      std::string line = _pending.substr(0, lineEnd);
      _pending.erase(0, lineEnd + 1);
      return line;
    }
    if (_ended) {
      if (_pending.empty()) return std::nullopt;
      // Emptying _pending here makes the call after the unfinished last line return nothing.
      return std::exchange(_pending, {});
    }
    pollfd ready{_out.ends[0], POLLIN, 0};
    const int polled = poll(&ready, 1, timeoutMilliseconds);
    if (polled < 0 && errno == EINTR) continue;
    if (polled < 0) throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    if (polled == 0) throw std::runtime_error("no output from the child process in time");
    char buffer[4096];
    const ssize_t count = read(_out.ends[0], buffer, sizeof buffer);
    if (count > 0) {
      _pending.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      _ended = true;
    }
  }
}

void SpawnedProcess::Kill(int signal) {
  if (_pid >= 0) kill(_pid, signal);
}

int SpawnedProcess::Wait() {
  if (_pid < 0) throw std::runtime_error("the child process was waited for already");
  int status = 0;
  while (waitpid(_pid, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
  }
  // The system may reuse a collected pid, so forgetting it keeps Kill and the destructor from
  // signalling another process.
  _pid = -1;
  // An exit with 3 gives 3; an end by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace gptest
