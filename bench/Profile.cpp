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
#include <utility>

#include "game/profile/Profile.h"
#include "platform/base/Log.h"
#include "platform/core/Context.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"

namespace {

// The profile of `context`, in the preferences installed there.
game::Profile& ProfileWithTwentyItems(platform::Context& context) {
  game::Profile& profile = context.Get<game::Profile>();
  profile.BestScore = 1234;
  profile.Sound = false;
  profile.UnlockedItems.clear();
  for (int item = 0; item < 20; ++item) profile.UnlockedItems.push_back(static_cast<game::BallId>(19 - item));
  return profile;
}

void BM_ProfileEncode(benchmark::State& state) {
  platform::Context context;
  game::Profile& profile = ProfileWithTwentyItems(context);
  for (auto _ : state) benchmark::DoNotOptimize(profile.Save());
}
BENCHMARK(BM_ProfileEncode)->Unit(benchmark::kMicrosecond);

void BM_ProfileDecode(benchmark::State& state) {
  platform::Context context;
  game::Profile& profile = ProfileWithTwentyItems(context);
  profile.Save();
  for (auto _ : state) {
    profile.Load();
    benchmark::DoNotOptimize(&profile);
  }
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
  platform::Context context;
  platform::Prefs& prefs = context.Get<platform::Prefs>();
  prefs.Install(std::make_unique<platform::SqlitePreferences>(folder.path / "prefs.sqlite"));
  game::Profile& profile = ProfileWithTwentyItems(context);
  for (auto _ : state) {
    profile.BestScore = profile.BestScore + 1;  // a change, so that every flush commits
    benchmark::DoNotOptimize(profile.Save());
  }
  prefs.Install(nullptr);
}
BENCHMARK(BM_ProfileSaveToSqlite)->Unit(benchmark::kMicrosecond);

// A child process that holds a database as SQLite's exclusive lock does: a write lock on the
// lock bytes at 1 GiB (the pending byte, the reserved byte and the 510 shared bytes), which
// every other connection's read or write waits for. The lock lives until Release.
class LockHolder {
 public:
  explicit LockHolder(std::filesystem::path file) : _file(std::move(file)) {}
  ~LockHolder() { Release(); }

  bool Take() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    _child = fork();
    if (_child == 0) {
      const int fd = open(_file.c_str(), O_RDWR);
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
    const bool answered = _child > 0 && read(ready[0], &held, 1) == 1;
    close(ready[0]);
    if (answered && held) return true;
    Release();
    return false;
  }

  void Release() {
    if (_child <= 0) return;
    kill(_child, SIGKILL);
    waitpid(_child, nullptr, 0);
    _child = -1;
  }

 private:
  std::filesystem::path _file;
  pid_t _child = -1;
};

// A save while another process holds the database: the first that fails waits for the lock
// (`first` 1), the ones after it fail without waiting (`first` 0).
void BM_ProfileSaveWhileLocked(benchmark::State& state) {
  const bool first = state.range(0) != 0;
  const BenchFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  platform::Log::SetEcho(false);
  platform::Context context;
  platform::Prefs& prefs = context.Get<platform::Prefs>();
  prefs.Install(std::make_unique<platform::SqlitePreferences>(folder.path / "prefs.sqlite"));
  game::Profile& profile = ProfileWithTwentyItems(context);
  profile.Save();
  LockHolder holder(folder.path / "prefs.sqlite");
  if (!holder.Take()) state.SkipWithError("cannot lock the database from another process");
  for (auto _ : state) {
    if (first) {
      state.PauseTiming();
      holder.Release();
      profile.Save();
      holder.Take();
      state.ResumeTiming();
    }
    profile.BestScore = profile.BestScore + 1;  // a change, so that every save tries anew
    if (profile.Save()) state.SkipWithError("a save went through the lock");
  }
  holder.Release();
  prefs.Install(nullptr);
  platform::Log::SetEcho(true);
}
BENCHMARK(BM_ProfileSaveWhileLocked)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
