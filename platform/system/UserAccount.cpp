/*
 * Finds the user who runs the process by asking the entry source first and the environment second,
 * then builds the login and shown name from the answer.
 */
#include "platform/system/UserAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/text/WhiteSpace.h"

namespace platform {

UserAccount UserAccount::Current(const EntrySource& source) {
  if (const std::optional<Entry> entry = source(); entry && !entry->login.empty()) return FromEntry(*entry);
  const char* user = std::getenv("USER");
  const std::string login = user && *user ? user : "Player";
  return {login, login};
}

UserAccount UserAccount::FromEntry(const Entry& entry) {
  const std::string_view gecos = entry.gecos;
  // Without a comma `find` gives npos and the whole field is taken; "Full Name,Room 5" gives "Full
  // Name".
  const std::string_view fullName = TrimWhiteSpace(gecos.substr(0, gecos.find(',')));
  return {entry.login, fullName.empty() ? entry.login : std::string(fullName)};
}

std::optional<UserAccount::Entry> UserAccount::SystemEntry() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name) {
    return std::nullopt;
  }
  // The strings found point into `buffer`, so they are copied out before it goes.
  return Entry{found->pw_name, found->pw_gecos ? found->pw_gecos : "", found->pw_dir ? found->pw_dir : ""};
}

}  // namespace platform
