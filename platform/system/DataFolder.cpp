#include "platform/system/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/system/UserAccount.h"

namespace platform {
namespace {

// $HOME, else the home folder of the user's account (HOME is unset under some service
// managers); empty when neither is known.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const std::optional<UserAccount::Entry> account = UserAccount::SystemEntry();
  return account ? account->home : std::string();
}

}  // namespace

DataFolder::DataFolder() : _path(Default(std::getenv("XDG_DATA_HOME"), HomeFolder().c_str())) {}

std::filesystem::path DataFolder::Default(const char* xdgDataHome, const char* home) {
  // The XDG base directory rules ignore a relative XDG_DATA_HOME.
  if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "gustpanda";
  }
  const std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
  return base / ".local" / "share" / "gustpanda";
}

}  // namespace platform
