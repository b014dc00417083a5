#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "game/profile/Profile.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NumberedProfile.h"
#include "tests/support/SpawnedProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using gptest::NumberedProfile;

// Generous: only a hung tool takes this long to report a save.
constexpr int ReportTimeoutMilliseconds = 30000;

// GP_KILLED_SAVING_TRIALS and GP_KILLED_SAVING_SEED let scripts/stress run longer and
// other moments than the test command does.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::stoull(text) : fallback;
}

// Busy, not asleep: the moment of the kill falls anywhere inside a save, to the microsecond.
void Spin(std::chrono::microseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
  }
}

// The number on the last line of the tool's output up to its end, or `reported` if none.
std::int64_t LastReported(gptest::SpawnedProcess& saver, std::int64_t reported) {
  while (const auto line = saver.ReadLine(ReportTimeoutMilliseconds)) reported = std::stoll(*line);
  return reported;
}

// Each trial starts the tool on a new database, lets it finish a random number of saves,
// waits a random number of microseconds more and kills it. What the game would read at its
// next start must then be one of the two profiles the tool could have stored last: the save
// it reported last, or the next one if it was done but not yet reported.
TEST(KilledWhileSaving, TheStoredProfileIsTheLastSavedOrTheOneBefore) {
  const std::uint64_t trials = FromEnvironment("GP_KILLED_SAVING_TRIALS", 30);
  const std::uint64_t seed = FromEnvironment("GP_KILLED_SAVING_SEED", 20261224);
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<std::int64_t> savesFirst(1, 12);
  // A save takes a few hundred microseconds to a few milliseconds; past that the kill lands
  // in one of the saves that follow.
  std::uniform_int_distribution<std::int64_t> spinMicroseconds(0, 4000);
  const gptest::LogCapture log;
  int inTransaction = 0;
  int atTheNext = 0;
  for (std::uint64_t trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", trial " + std::to_string(trial));
    const gptest::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    const std::int64_t saves = savesFirst(random);
    const std::chrono::microseconds spin(spinMicroseconds(random));

    gptest::SpawnedProcess saver({GP_BINARY_DIR "/tools/save_loop", file.string()});
    std::int64_t reported = 0;
    while (reported < saves) {
      const auto line = saver.ReadLine(ReportTimeoutMilliseconds);
      ASSERT_TRUE(line) << "the tool ended after " << reported << " saves";
      reported = std::stoll(*line);
    }
    Spin(spin);
    saver.Kill(SIGKILL);
    reported = LastReported(saver, reported);
    ASSERT_EQ(saver.Wait(), 128 + SIGKILL) << "the tool ended by itself";
    if (std::filesystem::exists(folder / "prefs.sqlite-journal")) ++inTransaction;

    const platform::SqlitePreferences store(file);
    EXPECT_FALSE(store.SetAside());
    std::vector<std::string> wrongKinds;
    const game::Profile stored = game::Profile::Read(store, wrongKinds);
    EXPECT_TRUE(wrongKinds.empty());
    const NumberedProfile found{stored.BestScore.Long(), stored.Sound.Bool(), stored.UnlockedItems};
    if (found == NumberedProfile::Of(reported + 1)) {
      ++atTheNext;
    } else {
      EXPECT_EQ(found, NumberedProfile::Of(reported)) << "best score " << found.bestScore << ", save " << reported;
    }
  }
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
  std::printf("%llu kills: %d inside a transaction, %d after a save not yet reported\n",
              static_cast<unsigned long long>(trials), inTransaction, atTheNext);
}

}  // namespace
