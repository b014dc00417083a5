/*
 * Drives the local games service against a SQLite file in a temporary folder, through its
 * callbacks, its screens and direct reads of the same file. The fixture holds the folder, a clock
 * that tests move by hand and a UI world, on which the tests build services and databases. Answers
 * are expected in a later frame, so most calls go through helpers that run a frame and hand back
 * the result. A player has to be signed in before reports are accepted or the leaderboard opens.
 * Later tests damage, replace, protect or lock the file and check what still works.
 */
#include "platform/localservices/LocalGamesService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/localservices/AchievementsScreen.h"
#include "platform/localservices/GamesDatabase.h"
#include "platform/localservices/LeaderboardScreen.h"
#include "platform/localservices/SignInPrompt.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"
#include "tests/support/FakeStorageSync.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SqliteConnection.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UIWorld.h"
#include "tests/support/UnprivilegedScope.h"

namespace {

using platform::AchievementRecord;
using platform::GamesDatabase;
using platform::LocalGamesService;

// Where the sign-in prompt has its two buttons, in the units that the world's Tap takes. A change
// to the prompt's layout has to be followed here.
constexpr platform::Vector2 AcceptButton{0, -145};
constexpr platform::Vector2 RefuseButton{0, -235};

// The local account: the database keeps it by its login, the screens show its full name.
const platform::UserAccount Panda{"panda", "Panda Bear"};
// The ids the service accepts: one board and two achievements. Reports for "other board" and
// "unknown" answer false because they are not listed here.
const platform::GamesCatalogue Catalogue{{"board"}, {{"ach-a", "Banana", "%Item.Banana%"}, {"ach-b", "Shoe", ""}}};

class LocalGamesServiceTest : public testing::Test {
 protected:
  // A client on the test's database as a new process of the game would make it, activated.
  std::unique_ptr<LocalGamesService> NewService() {
    // The clock reads the fixture's now at each call, so advancing now changes the dates of later
    // records without making a new service.
    auto service =
        std::make_unique<LocalGamesService>(world.scene.GetContext(), file, Panda, Catalogue, [this] { return now; });
    service->Initialize(service->DefaultConfiguration());
    service->Activate();
    return service;
  }

  // Runs `call` with an answer callback and returns what it answered a frame later.
  template <class Call>
  std::optional<bool> Ask(Call call) {
    std::optional<bool> answer;
    call([&answer](bool success) { answer = success; });
    // The callback writes to a local of this function, so the answer has to come within the single
    // frame below. One that came at once would fail here, one that came later would be returned as
    // an empty optional.
    EXPECT_FALSE(answer) << "answers come in a later frame";
    world.Frames(1);
    return answer;
  }

  // Fits only a sign-in that asks: where an earlier acceptance is remembered no prompt opens and
  // the check before the tap fails. Such tests use Ask with SignIn instead.
  std::optional<bool> SignInByTapping(LocalGamesService& service, platform::Vector2 button) {
    std::optional<bool> answer;
    service.SignIn([&answer](bool success) { answer = success; });
    world.Frames(1);
    EXPECT_TRUE(service.Prompt());
    world.Tap(button);
    return answer;
  }

  // The list is filled by the callback during the one frame run here; it stays empty if no answer
  // came or nothing is recorded.
  std::vector<AchievementRecord> Records(LocalGamesService& service) {
    std::vector<AchievementRecord> records;
    service.LoadAchievements([&records](std::vector<AchievementRecord> loaded) { records = std::move(loaded); });
    world.Frames(1);
    return records;
  }

  gptest::LogCapture log;
  gptest::TempFolder folder;
  // Built from folder, so it has to stay declared after it.
  const std::filesystem::path file = folder / "games.sqlite";
  // In seconds. Since it moves only when a test moves it, stored dates can be compared exactly.
  std::int64_t now = 1'700'000'000;
  gptest::UIWorld world;
};

TEST_F(LocalGamesServiceTest, ASignedInPlayerKeepsTheirBestScoreAndTheirProgressAcrossRuns) {
  {
    // This service is destroyed at the end of the block, which ends the first run. What the second
    // one knows can only come from the file.
    const auto service = NewService();
    EXPECT_EQ(Ask([&](auto answer) { service->ReportScore("board", 5, answer); }), false) << "not signed in";
    EXPECT_EQ(SignInByTapping(*service, AcceptButton), true);
    EXPECT_TRUE(service->IsSignedIn());
    EXPECT_EQ(Ask([&](auto answer) { service->ReportScore("board", 50, answer); }), true);
    now += 60;
    EXPECT_EQ(Ask([&](auto answer) { service->ReportScore("board", 30, answer); }), true) << "a lower score is fine";
    EXPECT_EQ(Ask([&](auto answer) { service->ReportScore("other board", 90, answer); }), false);
    EXPECT_EQ(Ask([&](auto answer) { service->ReportProgress("ach-a", 40, answer); }), true);
    now += 60;
    EXPECT_EQ(Ask([&](auto answer) { service->ReportProgress("ach-a", 100, answer); }), true);
    // Lower progress is a valid report, yet it must not take anything back: the record read at the
    // end still says 100 and completed.
    EXPECT_EQ(Ask([&](auto answer) { service->ReportProgress("ach-a", 20, answer); }), true);
    EXPECT_EQ(Ask([&](auto answer) { service->ReportProgress("unknown", 100, answer); }), false);
  }
  now += 3600;
  const auto service = NewService();
  EXPECT_FALSE(service->IsSignedIn()) << "every process signs in";
  EXPECT_EQ(Ask([&](auto answer) { service->SignIn(answer); }), true) << "silently, having accepted once";
  EXPECT_FALSE(service->Prompt());
  EXPECT_EQ(Ask([&](auto answer) { service->ReportScore("board", 70, answer); }), true);

  // A separate connection to the same file, opened while the service lives, so it sees what has
  // really been stored and not the service's own state.
  GamesDatabase database(file);
  const auto top = database.TopScores("board", 10);
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 1u);
  EXPECT_EQ((*top)[0].player, "panda");
  EXPECT_EQ((*top)[0].score, 70);
  // 70 beats the 50 of the first run, so the row takes the date of the second: 1'700'000'000 + 60
  // + 60 + 3600 = 1'700'003'720.
  EXPECT_EQ((*top)[0].date, now);
  const auto records = Records(*service);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].id, "ach-a");
  EXPECT_EQ(records[0].percentCompleted, 100);
  EXPECT_TRUE(records[0].completed);
  // The clock had moved twice by 60 when 100 was reported, and the later run did not change the
  // date.
  EXPECT_EQ(records[0].completedAt, 1'700'000'120) << "the first completion's date";
}

TEST_F(LocalGamesServiceTest, TheLeaderboardShowsTheTopTenBestFirstWithThePlayersRowUnderTheirFullName) {
  {
    GamesDatabase others(file);
    // Scores run from 0 for player 0 to 110 for player 11. With the player's 75 the order is 110,
    // 100, 90, 80, 75, 70, 60, 50, 40, 30, so player 3 is tenth and player 2, with 20, falls off.
    for (int i = 0; i < 12; ++i) others.RecordScore("board", "player " + std::to_string(i), 10 * i, now - i);
  }
  const auto service = NewService();
  service->ShowLeaderboard("board");
  EXPECT_FALSE(service->Leaderboard()) << "only for a signed-in player";
  EXPECT_EQ(SignInByTapping(*service, AcceptButton), true);
  Ask([&](auto answer) { service->ReportScore("board", 75, answer); });

  service->ShowLeaderboard("board");
  ASSERT_TRUE(service->Leaderboard());
  // The board's texts, top to bottom.
  std::vector<std::string> texts;
  for (const auto* label : world.scene.FindObjectsOfType<platform::Label>()) {
    if (label->GetTransform().IsChildOf(service->Leaderboard()->GetTransform())) texts.push_back(label->Text());
  }
  // Compares whole texts, so "player 1" is not taken for "player 11". A text that is not there
  // gives texts.size(), which is how the missing eleventh row is checked.
  const auto position = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) - texts.begin();
  };
  EXPECT_LT(position("player 11"), position("player 9"));
  EXPECT_LT(position("player 8"), position("Panda Bear"));
  EXPECT_LT(position("Panda Bear"), position("player 7"));
  EXPECT_EQ(position("player 2"), static_cast<long>(texts.size())) << "eleventh, off the board";
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.ends_with("You"); }), 1);

  world.Input().Tap(platform::KeyCode::Escape);
  world.Frames(3);
  EXPECT_FALSE(service->Leaderboard());
}

// Of equal scores the one made first ranks higher, whatever order they were stored in.
TEST_F(LocalGamesServiceTest, EqualScoresRankTheOlderFirst) {
  GamesDatabase database(file);
  // The three scores of 40 are stored newest first, the reverse of the expected ranking, so the
  // order of insertion cannot pass for the right one. The 90 has the latest date of all and still
  // leads: the score counts before the date.
  database.RecordScore("board", "newer", 40, now);
  database.RecordScore("board", "best", 90, now + 5);
  database.RecordScore("board", "older", 40, now - 10);
  database.RecordScore("board", "oldest", 40, now - 20);
  const auto top = database.TopScores("board", 10);
  ASSERT_TRUE(top);
  std::vector<std::string> players;
  for (const auto& row : *top) players.push_back(row.player);
  EXPECT_EQ(players, (std::vector<std::string>{"best", "oldest", "older", "newer"}));
}

TEST_F(LocalGamesServiceTest, TheLeaderboardWritesDatesAsItsLanguageDoes) {
  platform::LocalizationTable& table = world.scene.GetContext().Get<platform::LocalizationTable>();
  // Both patterns below end in the translated word, so a board passes only if its word and its
  // date format follow the same language.
  table.Load("KEY,English,Russian\nLeaderboard.You,You,Вы\n");
  const auto service = NewService();
  EXPECT_EQ(SignInByTapping(*service, AcceptButton), true);
  Ask([&](auto answer) { service->ReportScore("board", 75, answer); });
  const struct {
    const char* language;
    // The player's date line: a day, a month and a year with no order of day and month to guess.
    const char* line;
  } cases[] = {{"English", R"(\d{1,2} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} .+ You)"},
               {"Russian", R"(\d\d\.\d\d\.\d{4} .+ Вы)"}};
  for (const auto& c : cases) {
    table.SetLanguage(c.language);
    service->ShowLeaderboard("board");
    ASSERT_TRUE(service->Leaderboard());
    // regex_match has to cover the whole label, so a label with just a date or just the word does
    // not count. Exactly one match means that only the player's own row carries the word.
    int matches = 0;
    for (const auto* label : world.scene.FindObjectsOfType<platform::Label>()) {
      if (label->GetTransform().IsChildOf(service->Leaderboard()->GetTransform()))
        matches += std::regex_match(label->Text(), std::regex(c.line));
    }
    EXPECT_EQ(matches, 1) << c.language;
    // The board is closed and a frame run before the next language, so that the next board is
    // built anew and the old one's labels are not searched again.
    service->Leaderboard()->Close();
    world.Frames(1);
  }
}

TEST_F(LocalGamesServiceTest, ARefusedSignInLeavesThePlayerSignedOutAndTheNextOneAsksAgain) {
  const auto service = NewService();
  EXPECT_EQ(SignInByTapping(*service, RefuseButton), false);
  EXPECT_FALSE(service->IsSignedIn());
  // The service is active but signed out, and that alone makes a report for a known achievement
  // fail.
  EXPECT_EQ(Ask([&](auto answer) { service->ReportProgress("ach-a", 100, answer); }), false);

  std::optional<bool> answer;
  service->SignIn([&answer](bool success) { answer = success; });
  world.Frames(1);
  ASSERT_TRUE(service->Prompt()) << "asked again";
  world.Input().Tap(platform::KeyCode::Escape);
  world.Frames(2);
  EXPECT_EQ(answer, false) << "the back key is a refusal";

  // Never activated, unlike the services from NewService: its sign-in is still answered, with
  // false, but the player is not asked.
  LocalGamesService inactive(world.scene.GetContext(), file, Panda, Catalogue);
  EXPECT_EQ(Ask([&](auto answer) { inactive.SignIn(answer); }), false);
  EXPECT_FALSE(inactive.Prompt());
}

TEST_F(LocalGamesServiceTest, TheAchievementsScreenShowsTheCatalogueUnlockedOrLocked) {
  const auto service = NewService();
  EXPECT_EQ(SignInByTapping(*service, AcceptButton), true);
  Ask([&](auto answer) { service->ReportProgress("ach-b", 100, answer); });
  Ask([&](auto answer) { service->ReportProgress("ach-a", 60, answer); });
  service->ShowAchievements();
  ASSERT_TRUE(service->Achievements());
  const auto& screen = *service->Achievements();
  EXPECT_FALSE(screen.IsUnlocked(Catalogue.achievements[0])) << "60 % is not unlocked";
  EXPECT_TRUE(screen.IsUnlocked(Catalogue.achievements[1]));
  // The items' names, locked or not, are drawn at one size, never below small print.
  std::vector<const platform::Label*> names;
  for (const auto* label : world.scene.FindObjectsOfType<platform::Label>()) {
    // The names are picked out by their size group, so the count below holds only while no other
    // label on this screen joins one.
    if (label->GetTransform().IsChildOf(screen.GetTransform()) && !label->SizeGroup().empty()) names.push_back(label);
  }
  ASSERT_EQ(names.size(), Catalogue.achievements.size());
  for (const auto* name : names) {
    EXPECT_EQ(name->SizeGroup(), names[0]->SizeGroup());
    EXPECT_EQ(name->FontSize(), names[0]->FontSize());
    // The smaller of the two sizes is tested because a label may shrink to its minimum to fit;
    // checking the current size alone would miss a minimum set too low.
    EXPECT_GE(std::min(name->FontSize(), name->MinFontSize()), platform::Label::SmallPrint);
  }
  // Has to hit the screen's close button, as nothing else in this test closes it.
  world.Tap({0, -417});
  world.Frames(1);
  EXPECT_FALSE(service->Achievements());
}

// A database file the service cannot use as it is.
struct Trouble {
  // Shown in the trace of a failure, but also read by the test: a text that starts with "in a
  // folder" gets a path one folder deeper, below "blocked". Rewording that case changes its path.
  const char* what;
  // Prepares the path before a service opens it. It is a plain function pointer, so the lambdas in
  // the table cannot capture anything.
  void (*make)(const std::filesystem::path& file);
  // What still works: reading what was stored, and writing.
  bool reads;
  // Reads and writes together choose the expectations: with either one the leaderboard opens, and
  // reads without writes marks the case that runs with reduced rights.
  bool writes;
  // Moved aside as it was, for a new file in its place.
  bool setAside = false;
};

// The database is closed on return, so callers can edit the file's bytes. The remembered sign-in
// is what later lets the service sign in without a prompt. The function returns void because the
// ASSERT macros need it.
void StoreOneScore(const std::filesystem::path& file) {
  GamesDatabase database(file);
  ASSERT_TRUE(database.RememberSignIn("panda", 1));
  ASSERT_TRUE(database.RecordScore("board", "panda", 42, 1));
}

TEST_F(LocalGamesServiceTest, ADatabaseInTroubleNeverStopsTheGameAndKeepsWhatCanBeRead) {
  const Trouble troubles[] = {
      {"not a database", [](const auto& f) { gptest::WriteFileBytes(f, "scores: panda 42\n"); }, false, true, true},
      {"a damaged index",
       [](const auto& f) {
         StoreOneScore(f);
         // SQLite makes this index itself for a uniqueness rule on the table. The table's own
         // pages stay whole, so its rows can still be read without the index.
         gptest::GarbleRootPage(f, "sqlite_autoindex_scores_1");
       },
       true, true, true},
      {"a damaged header",
       [](const auto& f) {
         StoreOneScore(f);
         std::string bytes = gptest::ReadFileBytes(f);
         // An SQLite file starts with a 16-byte signature. The replacement is also 16 bytes long,
         // so the pages behind it keep their places and the rows can be recovered.
         bytes.replace(0, 16, "Not a database!!");
         gptest::WriteFileBytes(f, bytes);
       },
       true, true, true},
      {"another program's database",
       [](const auto& f) {
         // A sound SQLite file, but with none of the service's tables. It is moved aside
         // unchanged, not extended, since its content belongs to someone else.
         gptest::SqliteConnection(f).Execute("CREATE TABLE notes(text); INSERT INTO notes VALUES(1)");
       },
       false, true, true},
      {"a folder", [](const auto& f) { std::filesystem::create_directory(f); }, false, false},
      {"another program's tables", [](const auto& f) { gptest::SqliteConnection(f).Execute("CREATE TABLE scores(x)"); },
       false, true, true},
      {"read-only",
       [](const auto& f) {
         StoreOneScore(f);
         ASSERT_EQ(chmod(f.c_str(), 0444), 0);
         // Lets another user enter the folder and read the file, but not create files beside it,
         // which SQLite needs for its journal.
         ASSERT_EQ(chmod(f.parent_path().c_str(), 0755), 0);
       },
       true, false},
      {"in a folder that cannot be made", [](const auto& f) { gptest::WriteFileBytes(f.parent_path(), "a file"); },
       false, false},
  };
  for (const Trouble& trouble : troubles) {
    SCOPED_TRACE(trouble.what);
    // A new folder for each case, so the files set aside can be counted without those of earlier
    // cases.
    const gptest::TempFolder place;
    const std::filesystem::path at = std::string(trouble.what).starts_with("in a folder")
                                         ? place / "blocked" / "games.sqlite"
                                         : place / "games.sqlite";
    trouble.make(at);
    // Taken before the service touches the file, for the byte comparison at the end. It is read
    // only where it is needed, as in one of the other cases the path is a directory.
    const std::string original = trouble.setAside ? gptest::ReadFileBytes(at) : "";
    // A read-only file is read-only to root too.
    std::optional<gptest::UnprivilegedScope> unprivileged;
    // True for the read-only case alone. Being declared between place and service, the scope ends
    // after the service is destroyed and before the folder is removed.
    if (trouble.reads && !trouble.writes) unprivileged.emplace();
    LocalGamesService service(world.scene.GetContext(), at, Panda, Catalogue, [this] { return now; });
    service.Activate();
    // Silently when the earlier sign-in was kept.
    if (trouble.reads) {
      EXPECT_EQ(Ask([&](auto answer) { service.SignIn(answer); }), true);
    } else {
      // Signing in works even where the acceptance cannot be stored; the game goes on, and the
      // reports below answer false.
      EXPECT_EQ(SignInByTapping(service, AcceptButton), true);
    }
    ASSERT_TRUE(service.IsSignedIn());
    EXPECT_EQ(Ask([&](auto answer) { service.ReportScore("board", 7, answer); }), trouble.writes);
    EXPECT_EQ(Ask([&](auto answer) { service.ReportProgress("ach-a", 100, answer); }), trouble.writes);
    const bool opens = trouble.reads || trouble.writes;
    service.ShowLeaderboard("board");
    // A file that was set aside counts as one that opens: the new file in its place gives a board
    // even though the old content is lost.
    EXPECT_EQ(service.Leaderboard() != nullptr, opens);
    if (service.Leaderboard()) {
      service.Leaderboard()->Close();
      world.Frames(1);
    }
    if (trouble.reads) {
      const auto top = GamesDatabase(at).TopScores("board", 10);
      ASSERT_TRUE(top);
      ASSERT_EQ(top->size(), 1u);
      EXPECT_EQ((*top)[0].score, 42) << "the stored best beats 7";
    }
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(place.Path())) {
      if (entry.path().filename().string().starts_with("games.sqlite.corrupt-")) aside.push_back(entry.path());
    }
    // Several calls have used the file by now, yet there is at most one copy, because the
    // replacement is sound and is not moved aside again.
    ASSERT_EQ(aside.size(), trouble.setAside ? 1u : 0u);
    if (trouble.setAside) {
      EXPECT_EQ(gptest::ReadFileBytes(aside[0]), original) << "untouched";
    }
  }
  EXPECT_TRUE(log.Contains("rows that could still be read were carried into a new one"));
}

TEST_F(LocalGamesServiceTest, ALockedDatabaseFailsTheReportAndWorksOnceItIsFree) {
  // Leaves a remembered sign-in, so the service is signed in before the lock is taken and no
  // prompt is needed.
  StoreOneScore(file);
  const auto service = NewService();
  EXPECT_EQ(Ask([&](auto answer) { service->SignIn(answer); }), true);
  gptest::SqliteConnection other(file);
  // Holds the whole file until the ROLLBACK, against reading as well as writing, so the report
  // answers false and the board does not open.
  other.Execute("BEGIN EXCLUSIVE");
  EXPECT_EQ(Ask([&](auto answer) { service->ReportScore("board", 99, answer); }), false);
  service->ShowLeaderboard("board");
  EXPECT_FALSE(service->Leaderboard());
  other.Execute("ROLLBACK");
  // The same service succeeds without being made again: a lock is a passing failure and must not
  // leave it unusable.
  EXPECT_EQ(Ask([&](auto answer) { service->ReportScore("board", 99, answer); }), true);
  EXPECT_EQ(GamesDatabase(file).TopScores("board", 1)->at(0).score, 99);
}

TEST_F(LocalGamesServiceTest, EachWriteThatSucceedsIsToldToTheStorageOnce) {
  gptest::FakeStorageSync storage;
  GamesDatabase database(file, storage);
  EXPECT_TRUE(database.RememberSignIn("panda", now));
  EXPECT_TRUE(database.RecordScore("board", "panda", 10, now));
  EXPECT_TRUE(database.RecordProgress("ach-a", "panda", 50, now));
  EXPECT_EQ(storage.committed, 3);
  database.TopScores("board", 10);
  // Not a number is no progress, so the call is refused and nothing is committed.
  EXPECT_FALSE(database.RecordProgress("ach-a", "panda", std::nan(""), now));
  gptest::SqliteConnection other(file);
  other.Execute("BEGIN EXCLUSIVE");
  EXPECT_FALSE(database.RecordScore("board", "panda", 20, now));
  other.Execute("ROLLBACK");
  EXPECT_EQ(storage.committed, 3) << "a read and failed writes keep nothing";
}

}  // namespace
