#include "platform/system/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "platform/base/Log.h"

extern char** environ;

namespace platform {
namespace {

// A link handler may run as long as the browser it opens, so it is waited for on a thread of
// its own, and reaped as soon as it ends instead of staying a zombie. How it ended is told
// before it is reaped, so that whoever sees it gone knows the outcome too.
void ReapWhenFinished(pid_t child, std::shared_ptr<std::atomic<LinkOutcome>> outcome) {
  std::thread([child, outcome = std::move(outcome)] {
    siginfo_t info{};
    int ended = 0;
    while ((ended = waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT)) < 0 && errno == EINTR) {
    }
    const bool opened = ended == 0 && info.si_code == CLD_EXITED && info.si_status == 0;
    if (outcome) outcome->store(opened ? LinkOutcome::Opened : LinkOutcome::Failed);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

bool Application::SavesScreenshots() noexcept { return true; }

pid_t Application::OpenUrl(std::string_view url, std::string_view opener,
                           std::shared_ptr<std::atomic<LinkOutcome>> outcome) {
  const auto refuse = [&outcome](const std::string& why) {
    Log::Error(why);
    if (outcome) outcome->store(LinkOutcome::Failed);
    return -1;
  };
  if (url.starts_with('-'))
    return refuse("Cannot open a link that starts with \"-\": the opener would take it for an option.");
  std::string program(opener);
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = -1;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) return refuse("Cannot open a link: " + program + " did not start (" + std::strerror(error) + ").");
  ReapWhenFinished(child, std::move(outcome));
  return child;
}

}  // namespace platform
