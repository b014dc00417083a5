/*
 * Checks the data folder's default place and that a folder set explicitly replaces it. The rules
 * are tried with values passed in; only the fallback to the account's home needs the real
 * environment.
 */
#include "platform/system/DataFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/FreshProcess.h"

namespace {

using platform::DataFolder;

// A null xdgDataHome stands for a variable that is not set; an empty or relative one must lead to
// the same folder.
struct FolderCase {
  const char* xdgDataHome;
  const char* home;
  const char* folder;
};

TEST(DataFolder, TheDefaultFollowsTheXdgRules) {
  const FolderCase cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/gustpanda"},
      {"relative/xdg", "/home/ann", "/home/ann/.local/share/gustpanda"},
      {"", "/home/ann", "/home/ann/.local/share/gustpanda"},
      {nullptr, "/home/ann", "/home/ann/.local/share/gustpanda"},
  };
  for (const FolderCase& c : cases) {
    EXPECT_EQ(DataFolder::Default(c.xdgDataHome, c.home), c.folder) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

TEST(DataFolder, WithoutHomeTheDefaultIsInTheAccountsHomeFolder) {
  // The variables are removed for the whole process, so the rest runs only in one of its own.
  if (!gptest::InAFreshProcess()) return;
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const passwd* const account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  DataFolder folder;
  EXPECT_EQ(folder.Path(), std::filesystem::path(account->pw_dir) / ".local" / "share" / "gustpanda");
  folder.Set("/elsewhere");
  EXPECT_EQ(folder.Path(), "/elsewhere");
}

}  // namespace
