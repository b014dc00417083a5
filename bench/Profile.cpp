// The stored profile: encoding and decoding a profile with 20 items (the preferences in
// memory, so no flush to disk), and a save that commits to SQLite as the game does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "game/Profile.h"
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

void BM_ProfileSaveToSqlite(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "gustpanda-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  platform::Prefs::Install(
      std::make_unique<platform::SqlitePreferences>(std::filesystem::path(folder) / "prefs.sqlite"));
  game::Profile& profile = ProfileWithTwentyItems();
  for (auto _ : state) {
    profile.BestScore = profile.BestScore + 1;  // a change, so that every flush commits
    benchmark::DoNotOptimize(profile.Save());
  }
  platform::Prefs::Install(nullptr);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProfileSaveToSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
