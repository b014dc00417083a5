/*
 * Starts a program with its three standard streams tied to pipes, exchanges data with it, then
 * waits for its end and returns output and exit code. One poll loop serves all three pipes,
 * because a child blocked on a full output pipe would stop reading its input. The exchange comes
 * before the wait for the same reason: the child may be unable to end until its output is read.
 */
#include "tests/support/ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "tests/support/Pipe.h"

extern char** environ;

namespace gptest {
namespace {

// Feeds `input` to the child and reads both of its outputs until it has closed them, in
// whatever order the child is ready for, so that neither side blocks the other.
void Exchange(Pipe& in, std::string_view input, Pipe& out, Pipe& err, ProcessResult& result) {
  // With nothing to send, closing at once lets the child see the end of its input instead of
  // waiting for it.
  if (input.empty()) in.CloseWrite();
  pollfd fds[3] = {{out.ends[0], POLLIN, 0}, {err.ends[0], POLLIN, 0}, {in.ends[1], POLLOUT, 0}};
  std::string* texts[2] = {&result.out, &result.err};
  int reading = 2;
  char buffer[4096];
  // Only the two outputs keep the loop going; input still unsent when both have closed is dropped.
  while (reading > 0) {
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, a hang-up too: data may still be in the pipe, and a read of 0
      // bytes then marks its end.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
      if (count > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        // poll skips entries with a negative descriptor, so this takes the finished pipe out of
        // the set.
        fds[i].fd = -1;
        --reading;
      }
    }
    if (fds[2].fd >= 0 && fds[2].revents != 0) {
      const ssize_t written = (fds[2].revents & POLLOUT) ? write(fds[2].fd, input.data(), input.size()) : -1;
      // A write may take only part of the input; the rest stays in the view for the next round.
      if (written > 0) input.remove_prefix(static_cast<std::size_t>(written));
      if (input.empty() || (written < 0 && errno != EINTR && errno != EAGAIN)) {
        in.CloseWrite();
        fds[2].fd = -1;
      }
    }
  }
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& arguments, std::string_view input,
                         const std::optional<std::vector<std::string>>& environment) {
  if (arguments.empty()) throw std::runtime_error("RunProcess needs a program");
  // A child that stops reading early must not end the test with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  // The pointers refer to the caller's strings, which outlive the spawn call. Both lists must end
  // with a null pointer.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  if (environment) {
    for (const std::string& entry : *environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
  }

  Pipe in;
  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.ends[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);
  pid_t child = -1;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number, so the message is built from that value and not from
  // errno.
  if (error != 0) throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(error));
  // The parent gives up its copies of the child's ends. While it held the write ends of the
  // outputs, reading them would never reach the end and Exchange would not return.
  in.CloseRead();
  out.CloseWrite();
  err.CloseWrite();

  ProcessResult result;
  Exchange(in, input, out, err, result);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
  }
  // A child ended by signal 9, for example, gives 137.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace gptest
