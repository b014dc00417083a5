#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/GamesServicesClient.h"
#include "platform/system/StorageSync.h"

struct sqlite3;

namespace platform {

// What the local games service keeps, in an SQLite file of its own (tables players, scores
// and achievements): who has signed in, each player's best score per leaderboard with its
// date, and each player's progress on each achievement with the date it was completed. Dates
// are Unix seconds.
//
// The file is opened when first needed, and again after it could not be. A damaged one, or
// another program's database (tables, none of ours), is set aside untouched
// ("games.sqlite.corrupt-<time>") once every row that can still be read has been carried into
// a new one (also when only its header is damaged). One that is locked or read-only, or a
// folder at its path, stays as it is: what cannot be done then fails, with a warning.
// Each write that succeeds is told to the storage that keeps the file (see StorageSync).
// Nothing here throws.
class GamesDatabase {
 public:
  struct ScoreRow {
    std::string player;
    std::int64_t score = 0;
    std::int64_t date = 0;
  };

  explicit GamesDatabase(std::filesystem::path file, StorageSync& storage = StorageSync::Platform());
  ~GamesDatabase();
  GamesDatabase(const GamesDatabase&) = delete;
  GamesDatabase& operator=(const GamesDatabase&) = delete;

  // Whether `player` has signed in before; nothing when the file cannot be read.
  std::optional<bool> HasSignedIn(std::string_view player);
  bool RememberSignIn(std::string_view player, std::int64_t date);
  // Keeps the score, with its date, if it beats the player's best on that leaderboard. A
  // lower score is accepted and changes nothing.
  bool RecordScore(std::string_view leaderboard, std::string_view player, std::int64_t score, std::int64_t date);
  // Keeps the highest progress (0 ... 100); reaching 100 completes the achievement at `date`.
  bool RecordProgress(std::string_view achievement, std::string_view player, double percent, std::int64_t date);

  // The best scores of a leaderboard, highest first, the earlier one first among equals.
  std::optional<std::vector<ScoreRow>> TopScores(std::string_view leaderboard, int count);
  std::optional<std::vector<AchievementRecord>> Achievements(std::string_view player);

  const std::filesystem::path& File() const noexcept { return _file; }
  // Where a damaged file was moved, if one was.
  const std::optional<std::filesystem::path>& SetAside() const noexcept { return _setAside; }

 private:
  enum class OpenResult { Opened, Unusable, OutOfReach };
  struct Rows;

  bool Ensure();
  OpenResult TryOpen();
  void Recover();
  void Close() noexcept;
  // Reports a failed statement; a damaged file is closed so that the next use recovers it.
  void Failed(std::string_view what, int code);
  // Whether a write's step `code` is done: a write done is told to the storage, one failed is
  // reported as Failed.
  bool Wrote(int code, std::string_view what);

  std::filesystem::path _file;
  StorageSync& _storage;
  std::optional<std::filesystem::path> _setAside;
  sqlite3* _db = nullptr;
  // A failure to open is reported once until the file opens again.
  bool _outOfReachReported = false;
};

}  // namespace platform
