#include "platform/system/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Log.h"

extern char** environ;

namespace platform {
namespace {

// Set by signal handlers, so it must be lock-free.
std::atomic<bool> g_quitRequested = false;
static_assert(std::atomic<bool>::is_always_lock_free);

// $HOME, else the home folder of the user's account (HOME is unset under some service
// managers); empty when neither is known.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return {};
}

std::filesystem::path& DataFolderSetting() {
  static std::filesystem::path folder =
      Application::DefaultDataFolder(std::getenv("XDG_DATA_HOME"), HomeFolder().c_str());
  return folder;
}

// A link handler may run as long as the browser it opens, so it is waited for on a thread of
// its own, and reaped as soon as it ends instead of staying a zombie.
void ReapWhenFinished(pid_t child) {
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

void Application::Quit() noexcept { g_quitRequested = true; }
bool Application::QuitRequested() noexcept { return g_quitRequested; }
void Application::ClearQuitRequest() noexcept { g_quitRequested = false; }

const std::filesystem::path& Application::DataFolder() { return DataFolderSetting(); }
void Application::SetDataFolder(std::filesystem::path folder) { DataFolderSetting() = std::move(folder); }

std::filesystem::path Application::DefaultDataFolder(const char* xdgDataHome, const char* home) {
  // The XDG base directory rules ignore a relative XDG_DATA_HOME.
  if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "gustpanda";
  }
  const std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
  return base / ".local" / "share" / "gustpanda";
}

pid_t Application::OpenUrl(std::string_view url, std::string_view opener) {
  if (url.starts_with('-')) {
    Log::Error("Cannot open a link that starts with \"-\": the opener would take it for an option.");
    return -1;
  }
  std::string program(opener);
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = -1;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("Cannot open a link: " + program + " did not start (" + std::strerror(error) + ").");
    return -1;
  }
  ReapWhenFinished(child);
  return child;
}

}  // namespace platform
