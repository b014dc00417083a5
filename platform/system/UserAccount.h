#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The user's account: the login name that identifies the user, and the name to show.
struct UserAccount {
  std::string login;
  // The full name where the account has one, else the login name.
  std::string shownName;

  // An account's entry in the system's user database (passwd): its login name, its comment
  // field (GECOS: the full name, then office and telephone details after commas) and its home
  // folder.
  struct Entry {
    std::string login;
    std::string gecos;
    std::string home{};
  };
  using EntrySource = std::function<std::optional<Entry>()>;

  // The process's user by `source` (the user database's entry of the user's id by default);
  // without an entry, the login of $USER, else "Player".
  static UserAccount Current(const EntrySource& source = SystemEntry);
  static UserAccount FromEntry(const Entry& entry);
  static std::optional<Entry> SystemEntry();
};

}  // namespace platform
