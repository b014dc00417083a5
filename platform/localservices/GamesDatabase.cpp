/*
 * Keeps sign-ins, best scores and achievement progress in one SQLite file. Each public read or
 * write first calls Ensure, which opens the file on demand; a file found unusable is read, moved
 * away and replaced by Recover before the call goes on. Reads return an empty optional on failure,
 * while writes hand their step's code to Wrote, which either tells the storage or reports the
 * failure. They all share _db, which is null whenever no file is open; a corruption code clears
 * it, so the next call begins again at Ensure.
 */
#include "platform/localservices/GamesDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/prefs/SqliteSalvage.h"
#include "platform/prefs/SqliteStatement.h"

namespace platform {
namespace {

// Short: a locked file must not hold a frame for long.
constexpr int BusyTimeoutMilliseconds = 250;

// The two-column primary keys allow one row for each leaderboard and player, and one for each
// achievement and player. The ON CONFLICT clauses below name exactly these keys and would not
// prepare without them.
constexpr const char* CreateTablesSql =
    "CREATE TABLE IF NOT EXISTS players(name TEXT PRIMARY KEY, signed_in_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(leaderboard TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
    " date INTEGER NOT NULL, PRIMARY KEY(leaderboard, player));"
    "CREATE TABLE IF NOT EXISTS achievements(achievement TEXT NOT NULL, player TEXT NOT NULL,"
    " progress REAL NOT NULL, completed_at INTEGER, PRIMARY KEY(achievement, player))";

constexpr const char* UpsertPlayerSql =
    "INSERT INTO players(name, signed_in_at) VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET signed_in_at = ?2";
// The WHERE makes a score that is not higher a successful step that changes nothing. With 50
// stored, 40 or another 50 leaves the row and its date alone, so the earlier date of an equal
// score stays; 60 replaces both.
constexpr const char* UpsertScoreSql =
    "INSERT INTO scores(leaderboard, player, score, date) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(leaderboard, player) DO UPDATE SET score = ?3, date = ?4 WHERE ?3 > scores.score";
// Progress only rises and the first completion date stays. After 70, a 40 leaves 70; a 100 at date
// 5 sets completed_at to 5, and a further 100 at date 9 keeps 5. Below 100 the CASE has no branch
// to take and yields NULL, which coalesce passes over.
constexpr const char* UpsertProgressSql =
    "INSERT INTO achievements(achievement, player, progress, completed_at)"
    " VALUES(?1, ?2, ?3, CASE WHEN ?3 >= 100 THEN ?4 END)"
    " ON CONFLICT(achievement, player) DO UPDATE SET progress = max(progress, ?3),"
    " completed_at = coalesce(completed_at, CASE WHEN ?3 >= 100 THEN ?4 END)";
constexpr const char* SelectPlayerSql = "SELECT 1 FROM players WHERE name = ?1";
constexpr const char* SelectTopSql =
    "SELECT player, score, date FROM scores WHERE leaderboard = ?1 ORDER BY score DESC, date ASC LIMIT ?2";
// An upsert that updates keeps the row's rowid, so achievements come in the order in which they
// were first recorded, not last changed.
constexpr const char* SelectAchievementsSql =
    "SELECT achievement, progress, completed_at FROM achievements WHERE player = ?1 ORDER BY rowid";

// Every row as stored, read without the indexes (which damage may have hit).
constexpr const char* ReadPlayersSql = "SELECT name, signed_in_at FROM players NOT INDEXED";
constexpr const char* ReadScoresSql = "SELECT leaderboard, player, score, date FROM scores NOT INDEXED";
constexpr const char* ReadAchievementsSql =
    "SELECT achievement, player, progress, completed_at FROM achievements NOT INDEXED";
// Used for carried rows in place of UpsertProgressSql, which would work out completed_at from the
// progress; here the stored date is written as it was read. If a damaged table yields the same key
// twice, the last one read wins.
constexpr const char* InsertAchievementSql =
    "INSERT OR REPLACE INTO achievements(achievement, player, progress, completed_at) VALUES(?1, ?2, ?3, ?4)";

// Has to equal the 100 written into UpsertProgressSql, as the clamp in RecordProgress must be able
// to reach the value that completes an achievement.
constexpr double FullProgress = 100;

// SQLITE_ERROR when a table of the file cannot take the statements: another program's tables
// of the same names.
int CheckStatements(sqlite3* db) {
  // Preparing compiles a statement against the file's tables without running it, so a missing
  // column or key shows up here before any row is written.
  for (const char* sql :
       {UpsertPlayerSql, UpsertScoreSql, UpsertProgressSql, SelectPlayerSql, SelectTopSql, SelectAchievementsSql}) {
    const int code = SqliteStatement(db, sql).PrepareResult();
    if (code != SQLITE_OK) return code;
  }
  return SQLITE_OK;
}

// Makes the tables that are missing, in a transaction that is undone when a table already
// there cannot take the statements: a file set aside then keeps its bytes. On a read-only file
// that has the tables this changes nothing and succeeds.
int MakeTables(sqlite3* db) {
  // A plain BEGIN takes no write lock; that waits until a CREATE really has a table to make.
  int code = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return code;
  code = sqlite3_exec(db, CreateTablesSql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = CheckStatements(db);
  if (code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // This also ends a transaction whose COMMIT failed, for instance on a lock. Its own result is
  // ignored so that `code` still names the first failure.
  if (code != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return code;
}

bool Present(const SqliteStatement& row, int column) { return !row.ColumnIsNull(column); }

}  // namespace

// The rows that could be read from a damaged file, to carry into the new one.
struct GamesDatabase::Rows {
  struct Player {
    std::string name;
    std::int64_t signedInAt;
  };
  struct Progress {
    std::string achievement;
    std::string player;
    double progress;
    // Empty when the file holds NULL, which means not completed.
    std::optional<std::int64_t> completedAt;
  };
  std::vector<Player> players;
  // The first of each pair is the leaderboard, which ScoreRow itself does not hold.
  std::vector<std::pair<std::string, ScoreRow>> scores;
  std::vector<Progress> achievements;

  std::size_t Count() const { return players.size() + scores.size() + achievements.size(); }

  // Reads each table for as long as its rows can be read.
  static Rows ReadFrom(const std::filesystem::path& file) {
    Rows rows;
    const SqliteSalvage salvage(file);
    // Without a connection the result is simply empty, and Recover goes on with no rows to carry.
    if (sqlite3* db = salvage.Db()) {
      Each(db, ReadPlayersSql, [&](const SqliteStatement& row) {
        // SQLite lets a TEXT primary key hold NULL, and damage can put one in a NOT NULL column
        // too. Such rows are left out, as the new tables need these values.
        if (Present(row, 0) && Present(row, 1)) rows.players.push_back({row.Column(0), row.ColumnInteger(1)});
      });
      Each(db, ReadScoresSql, [&](const SqliteStatement& row) {
        if (Present(row, 0) && Present(row, 1) && Present(row, 2) && Present(row, 3))
          rows.scores.push_back({row.Column(0), {row.Column(1), row.ColumnInteger(2), row.ColumnInteger(3)}});
      });
      Each(db, ReadAchievementsSql, [&](const SqliteStatement& row) {
        // Only completed_at may be NULL; a row lacking one of the others is dropped.
        if (!Present(row, 0) || !Present(row, 1) || !Present(row, 2)) return;
        std::optional<std::int64_t> completedAt;
        if (Present(row, 3)) completedAt = row.ColumnInteger(3);
        rows.achievements.push_back({row.Column(0), row.Column(1), row.ColumnReal(2), completedAt});
      });
    }
    return rows;
  }

  // A table that is missing or has other columns fails to prepare and gives no rows. The loop ends
  // on an error just as at the end of the table, so the rows read before the damage are kept.
  template <class Take>
  static void Each(sqlite3* db, const char* sql, Take take) {
    SqliteStatement select(db, sql);
    if (select.PrepareResult() != SQLITE_OK) return;
    while (select.Step() == SQLITE_ROW) take(select);
  }

  // One transaction makes a single commit of all the inserts instead of one for each row. The
  // statements live in WriteRows, so they are gone before COMMIT runs.
  void WriteTo(sqlite3* db) const {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    WriteRows(db);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }

  void WriteRows(sqlite3* db) const {
    SqliteStatement player(db, UpsertPlayerSql);
    for (const Player& p : players) {
      player.Bind(1, p.name);
      player.Bind(2, p.signedInAt);
      player.Step();
      player.Reset();
    }
    // The upsert settles duplicates from a damaged table: of two rows with the same leaderboard
    // and player, the higher score stays.
    SqliteStatement score(db, UpsertScoreSql);
    for (const auto& [leaderboard, row] : scores) {
      score.Bind(1, leaderboard);
      score.Bind(2, row.player);
      score.Bind(3, row.score);
      score.Bind(4, row.date);
      score.Step();
      score.Reset();
    }
    SqliteStatement progress(db, InsertAchievementSql);
    for (const Progress& p : achievements) {
      progress.Bind(1, p.achievement);
      progress.Bind(2, p.player);
      progress.Bind(3, p.progress);
      if (p.completedAt) progress.Bind(4, *p.completedAt);
      progress.Step();
      progress.Reset();
    }
  }
};

// Only stores its arguments. `storage` is held by reference and must outlive this object.
GamesDatabase::GamesDatabase(std::filesystem::path file, StorageSync& storage)
    : _file(std::move(file)), _storage(storage) {}

GamesDatabase::~GamesDatabase() { Close(); }

void GamesDatabase::Close() noexcept {
  if (_db) sqlite3_close(_db);
  _db = nullptr;
}

// Leaves _db open only when it returns Opened; on the other results it is null again. Creating the
// folder, opening, checking and making tables run in that order, and the first failure decides the
// result.
GamesDatabase::OpenResult GamesDatabase::TryOpen() {
  Close();
  std::error_code error;
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
  if (error) return OpenResult::OutOfReach;
  // SQLite usually hands back a handle even when opening fails, which is why the failure path
  // below has to call Close. Opening reads little of the file, so damage tends to show in the
  // checks that follow.
  int code = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK) {
    sqlite3_busy_timeout(_db, BusyTimeoutMilliseconds);
    // The checks come before anything is written, so that a file set aside keeps its bytes.
    code = SqliteFile::CheckStructure(_db);
    // Another program's database has nothing to carry over.
    if (code == SQLITE_OK && SqliteFile::IsForeign(_db, {"players", "scores", "achievements"})) code = SQLITE_NOTADB;
  }
  if (code == SQLITE_OK) code = MakeTables(_db);
  if (code == SQLITE_OK) return OpenResult::Opened;
  Close();
  // Only codes that MeansUnusable accepts lead Ensure to Recover and so to moving the file; after
  // the others it stays in place and the next call tries again.
  return SqliteFile::MeansUnusable(code) ? OpenResult::Unusable : OpenResult::OutOfReach;
}

bool GamesDatabase::Ensure() {
  if (_db) return true;
  OpenResult result = TryOpen();
  if (result == OpenResult::Unusable) {
    Recover();
    // Recover returns nothing, so _db tells whether a new file could be opened. If not, the case
    // is treated like a file out of reach.
    result = _db ? OpenResult::Opened : OpenResult::OutOfReach;
  }
  if (result == OpenResult::Opened) {
    _outOfReachReported = false;
    return true;
  }
  if (!_outOfReachReported) {
    Log::Warning("The games database " + _file.string() + " cannot be opened now; the games service reports failure.");
    _outOfReachReported = true;
  }
  return false;
}

void GamesDatabase::Recover() {
  // The rows have to be read before SetAside moves the file away from this path.
  const Rows rows = Rows::ReadFrom(_file);
  try {
    _setAside = SqliteFile::SetAside(_file);
  } catch (const std::exception& error) {
    Log::Warning(error.what());
    return;
  }
  // The path is free now, so this makes a new file with empty tables for the rows.
  if (TryOpen() != OpenResult::Opened) return;
  rows.WriteTo(_db);
  _storage.Committed();
  Log::Warning("The games database " + _file.string() + " was damaged or another program's: " +
               std::to_string(rows.Count()) + " rows that could still be read were carried into a new one, and it " +
               "was moved to " + _setAside->string() + ".");
}

// The message is taken before Close, since sqlite3_errmsg needs the open handle.
void GamesDatabase::Failed(std::string_view what, int code) {
  Log::Warning("The games database " + _file.string() + " could not " + std::string(what) + ": " +
               (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(code)));
  // The low byte is the primary code, so extended codes of the same kinds match as well.
  if ((code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB) Close();
}

std::optional<bool> GamesDatabase::HasSignedIn(std::string_view player) {
  if (!Ensure()) return std::nullopt;
  // A row means known and the end without a row means unknown; another code is a failure, kept
  // apart from "no" as an empty optional.
  SqliteStatement select(_db, SelectPlayerSql);
  select.Bind(1, player);
  const int code = select.Step();
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Failed("read the players", code);
  return std::nullopt;
}

// These writes return no rows, so SQLITE_DONE is their one success. A score too low to be kept
// ends the same way, so it too returns true and is told to the storage.
bool GamesDatabase::Wrote(int code, std::string_view what) {
  if (code != SQLITE_DONE) {
    Failed(what, code);
    return false;
  }
  _storage.Committed();
  return true;
}

bool GamesDatabase::RememberSignIn(std::string_view player, std::int64_t date) {
  if (!Ensure()) return false;
  SqliteStatement upsert(_db, UpsertPlayerSql);
  upsert.Bind(1, player);
  upsert.Bind(2, date);
  return Wrote(upsert.Step(), "keep the sign-in");
}

bool GamesDatabase::RecordScore(std::string_view leaderboard, std::string_view player, std::int64_t score,
                                std::int64_t date) {
  if (!Ensure()) return false;
  SqliteStatement upsert(_db, UpsertScoreSql);
  upsert.Bind(1, leaderboard);
  upsert.Bind(2, player);
  upsert.Bind(3, score);
  upsert.Bind(4, date);
  return Wrote(upsert.Step(), "keep a score");
}

bool GamesDatabase::RecordProgress(std::string_view achievement, std::string_view player, double percent,
                                   std::int64_t date) {
  // NaN would pass through std::clamp unchanged, so it is refused first; an infinity is refused
  // too rather than stored as 0 or 100.
  if (!std::isfinite(percent)) return false;
  if (!Ensure()) return false;
  SqliteStatement upsert(_db, UpsertProgressSql);
  upsert.Bind(1, achievement);
  upsert.Bind(2, player);
  // 130 is stored as 100 and completes the achievement; -5 is stored as 0.
  upsert.Bind(3, std::clamp(percent, 0.0, FullProgress));
  upsert.Bind(4, date);
  return Wrote(upsert.Step(), "keep an achievement's progress");
}

std::optional<std::vector<GamesDatabase::ScoreRow>> GamesDatabase::TopScores(std::string_view leaderboard, int count) {
  if (!Ensure()) return std::nullopt;
  SqliteStatement select(_db, SelectTopSql);
  select.Bind(1, leaderboard);
  // SQLite takes a negative LIMIT as no limit, while 0 gives an empty list.
  select.Bind(2, static_cast<std::int64_t>(count));
  std::vector<ScoreRow> rows;
  int code;
  while ((code = select.Step()) == SQLITE_ROW)
    rows.push_back({select.Column(0), select.ColumnInteger(1), select.ColumnInteger(2)});
  // An error part way drops the rows gathered so far, so a caller gets the full list or nothing.
  if (code == SQLITE_DONE) return rows;
  Failed("read a leaderboard", code);
  return std::nullopt;
}

std::optional<std::vector<AchievementRecord>> GamesDatabase::Achievements(std::string_view player) {
  if (!Ensure()) return std::nullopt;
  SqliteStatement select(_db, SelectAchievementsSql);
  select.Bind(1, player);
  std::vector<AchievementRecord> records;
  int code;
  while ((code = select.Step()) == SQLITE_ROW) {
    // Completion is read from the date, not from the progress; without a date the record gets 0 in
    // its place.
    const bool completed = !select.ColumnIsNull(2);
    records.push_back({select.Column(0), select.ColumnReal(1), completed, completed ? select.ColumnInteger(2) : 0});
  }
  if (code == SQLITE_DONE) return records;
  Failed("read the achievements", code);
  return std::nullopt;
}

}  // namespace platform
