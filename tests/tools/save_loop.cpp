// Saves the game's profile into the preferences database FILE over and over, each time the
// next numbered profile (tests/support/NumberedProfile.h), and after each save writes its
// number on a line of standard output: a test kills it at a moment of its choosing and checks
// what is stored. Exits with 1 at the first failed save.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game/profile/Profile.h"
#include "platform/core/Context.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/support/NumberedProfile.h"

namespace {

// Unbuffered, so that a line is in the pipe once the save it reports is done.
bool Report(std::int64_t n) {
  const std::string line = std::to_string(n) + "\n";
  return write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_loop FILE\n");
    return 2;
  }
  platform::Context context;
  context.Get<platform::Prefs>().Install(std::make_unique<platform::SqlitePreferences>(argv[1]));
  game::Profile& profile = context.Get<game::Profile>();
  for (std::int64_t n = 1;; ++n) {
    const gptest::NumberedProfile next = gptest::NumberedProfile::Of(n);
    profile.BestScore = next.bestScore;
    profile.Sound = next.sound;
    profile.UnlockedItems = next.items;
    if (!profile.Save() || !Report(n)) return 1;
  }
}
