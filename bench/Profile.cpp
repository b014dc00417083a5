// The stored profile: encoding and decoding a profile with 20 items (the preferences in
// memory, so no flush to disk), a save that commits to SQLite as the game does, and a save
// that fails because another process holds the database locked: how long it stalls a frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <memory>

#include "game/Profile.h"
#include "platform/base/Log.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"

namespace {

game::Profile& ProfileWithTwentyItems() {
  game::Profile& profile = game::Profile::Instance();
  profile.BestScore = 1234;
  profile.Sound = false;
  profile.UnlockedItems.clear();
  for (int item = 0; item < 20; ++item) profile.UnlockedItems.push_back(static_cast<game::BallId>(19 - item));
  return profile;
}

void BM_ProfileEncode(benchmark::State& state) {
  platform::Prefs::Install(std::make_unique<platform::MemoryPreferences>());
  game::Profile& profile = ProfileWithTwentyItems();
  for (auto _ : state) benchmark::DoNotOptimize(profile.Save());
}
BENCHMARK(BM_ProfileEncode)->Unit(benchmark::kMicrosecond);

void BM_ProfileDecode(benchmark::State& state) {
  platform::Prefs::Install(std::make_unique<platform::MemoryPreferences>());
  ProfileWithTwentyItems().Save();
  for (auto _ : state) benchmark::DoNotOptimize(&game::Profile::Load());
}
BENCHMARK(BM_ProfileDecode)->Unit(benchmark::kMicrosecond);

// A new temporary folder, removed with its content when it goes.
struct BenchFolder {
  std::filesystem::path path;
  BenchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "gustpanda-bench-XXXXXX").string();
    if (mkdtemp(name.data())) path = name;
  }
  ~BenchFolder() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
};

void BM_ProfileSaveToSqlite(benchmark::State& state) {
  const BenchFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  platform::Prefs::Install(std::make_unique<platform::SqlitePreferences>(folder.path / "prefs.sqlite"));
  game::Profile& profile = ProfileWithTwentyItems();
  for (auto _ : state) {
    profile.BestScore = profile.BestScore + 1;  // a change, so that every flush commits
    benchmark::DoNotOptimize(profile.Save());
  }
  platform::Prefs::Install(nullptr);
}
BENCHMARK(BM_ProfileSaveToSqlite)->Unit(benchmark::kMicrosecond);

// A child process that holds `file` as SQLite's exclusive lock does: a write lock on the
// lock bytes at 1 GiB (the pending byte, the reserved byte and the 510 shared bytes), which
// every other connection's read or write waits for. It lives until it is killed.
pid_t HoldExclusiveLock(const std::filesystem::path& file) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(file.c_str(), O_RDWR);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000;
    lock.l_len = 512;
    const char held = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0;
    [[maybe_unused]] const ssize_t told = write(ready[1], &held, 1);
    for (;;) pause();
  }
  char held = 0;
  close(ready[1]);
  const bool answered = child > 0 && read(ready[0], &held, 1) == 1;
  close(ready[0]);
  if (answered && held) return child;
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  return -1;
}

void BM_ProfileSaveWhileLocked(benchmark::State& state) {
  const BenchFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  platform::Log::SetEcho(false);
  platform::Prefs::Install(std::make_unique<platform::SqlitePreferences>(folder.path / "prefs.sqlite"));
  game::Profile& profile = ProfileWithTwentyItems();
  profile.Save();
  const pid_t holder = HoldExclusiveLock(folder.path / "prefs.sqlite");
  if (holder < 0) {
    state.SkipWithError("cannot lock the database from another process");
  } else {
    for (auto _ : state) {
      profile.BestScore = profile.BestScore + 1;  // a change, so that every save waits anew
      if (profile.Save()) state.SkipWithError("a save went through the lock");
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
  }
  platform::Prefs::Install(nullptr);
  platform::Log::SetEcho(true);
}
BENCHMARK(BM_ProfileSaveWhileLocked)->Unit(benchmark::kMillisecond);

}  // namespace
