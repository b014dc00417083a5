#include "platform/system/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Log.h"

extern char** environ;

namespace platform {
namespace {

bool g_quitRequested = false;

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

// Link handlers that have finished; collected so that they leave no zombie processes.
void ReapFinishedChildren(std::vector<pid_t>& children) {
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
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
  static std::vector<pid_t> children;
  ReapFinishedChildren(children);
  std::string program(opener);
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = -1;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("Cannot open a link: " + program + " did not start (" + std::strerror(error) + ").");
    return -1;
  }
  children.push_back(child);
  return child;
}

}  // namespace platform
