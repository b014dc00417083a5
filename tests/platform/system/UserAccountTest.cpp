/*
 * Checks how the user's login and shown name are chosen from an account entry, and what replaces
 * them without a usable one. The entry comes from a function passed to Current, so the cases do
 * not depend on the machine's accounts.
 */
#include "platform/system/UserAccount.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::UserAccount;

TEST(UserAccount, ShowsTheFullNameOfTheCommentFieldElseTheLogin) {
  const struct {
    const char* gecos;
    const char* shown;
  } cases[] = {
      {"Ada Lovelace", "Ada Lovelace"},
      {"Ada Lovelace,Room 12,555-0100,", "Ada Lovelace"},  // office and telephone after commas
      {" Ada Lovelace ,,,", "Ada Lovelace"},
      {",,,", "ada"},  // what account tools write for an empty name
      {"", "ada"},
      {"  ", "ada"},
  };
  for (const auto& c : cases) {
    const UserAccount account = UserAccount::Current([&] { return UserAccount::Entry{"ada", c.gecos}; });
    EXPECT_EQ(account.login, "ada") << c.gecos;
    EXPECT_EQ(account.shownName, c.shown) << c.gecos;
  }
}

TEST(UserAccount, WithoutAnEntryIsTheUserOfTheEnvironment) {
  const char* user = std::getenv("USER");
  // An unset USER and an empty one both lead to "Player".
  const std::string expected = user && *user ? user : "Player";
  // No entry and an entry with an empty login count the same; the full name "Nobody" is dropped
  // along with it.
  for (const auto& source :
       {UserAccount::EntrySource([] { return std::optional<UserAccount::Entry>(); }), UserAccount::EntrySource([] {
          return UserAccount::Entry{"", "Nobody"};
        })}) {
    const UserAccount account = UserAccount::Current(source);
    EXPECT_EQ(account.login, expected);
    EXPECT_EQ(account.shownName, expected);
  }
  EXPECT_FALSE(UserAccount::Current().login.empty()) << "the system's own entry";
}

}  // namespace
