/*
 * Runs the SQLite preference store against real files in a temporary folder. Changes are held as
 * pending in the store, which already answers reads from them; a flush writes them in one
 * transaction, and closing the store writes what is left. The tests get in the way at each stage:
 * damaged or foreign files at opening, triggers and locks during a flush, refused storage after
 * the commit. A second SQLite connection or the raw file bytes then show what really reached the
 * disk, and the captured log shows what was reported.
 */
#include "platform/prefs/SqlitePreferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "tests/support/FakeStorageSync.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SqliteConnection.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedScope.h"

namespace {

using gptest::GarbleRootPage;
using platform::IOException;
using platform::SqlitePreferences;

class SqlitePreferencesTest : public testing::Test {
 protected:
  // A database holding a = 1 and b = 2, closed again.
  void MakeStoredDatabase() {
    // The store is a local, so the file is closed when this returns and a test may damage, lock or
    // reopen it.
    SqlitePreferences store(file);
    store.SetString("a", "1");
    store.SetString("b", "2");
    store.Flush();
  }

  // Reads through a connection of its own, so it sees committed rows and not a store's pending
  // changes. A missing row comes back as an empty string. The key is pasted into the SQL, so it
  // must not hold a quote.
  std::string StoredValue(const std::string& key) {
    gptest::SqliteConnection connection(file);
    return connection.Text("SELECT value FROM prefs WHERE key = '" + key + "'");
  }

  gptest::LogCapture log;
  gptest::TempFolder folder;
  // Built from the folder, so it has to be declared after it.
  const std::filesystem::path file = folder / "prefs.sqlite";
};

TEST_F(SqlitePreferencesTest, ValuesPersistAcrossReopening) {
  {
    // Neither folder of this path exists yet; opening the store has to create both.
    SqlitePreferences store(folder / "new" / "folder" / "prefs.sqlite");
    store.SetString("kept", "1");
    store.SetString("replaced", "old");
    store.SetString("deleted", "x");
    store.Flush();
    store.SetString("replaced", "new");
    store.DeleteKey("deleted");
    store.Flush();
    // Left pending: the store writes it when it closes.
    store.SetString("unflushed", "2");
  }
  const SqlitePreferences store(folder / "new" / "folder" / "prefs.sqlite");
  EXPECT_EQ(store.GetString("kept"), "1");
  EXPECT_EQ(store.GetString("replaced"), "new");
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_EQ(store.GetString("deleted"), std::nullopt);
  EXPECT_EQ(store.GetString("unflushed"), "2");
  EXPECT_FALSE(store.SetAside());
}

TEST_F(SqlitePreferencesTest, AwkwardKeysAndValuesRoundTrip) {
  // Keys and values must reach the database as data, never as part of a statement. The strings
  // with a zero byte are given their lengths, 10 and 3, since a plain literal would end at the
  // zero and the case would test nothing.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"quote'", "it's \"quoted\""},
      {"'); DROP TABLE prefs; --", "x'); DELETE FROM prefs; --"},
      {"Панда 🐼", "Привет, мир ✓"},
      {"", "the empty key"},
      {"empty value", ""},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)},
      {"long", std::string(200000, 'z')},
  };
  {
    SqlitePreferences store(file);
    for (const auto& [key, value] : entries) store.SetString(key, value);
    store.Flush();
  }
  const SqlitePreferences store(file);
  for (const auto& [key, value] : entries) EXPECT_EQ(store.GetString(key), value) << key;
}

TEST_F(SqlitePreferencesTest, FlushIsOneCommittedTransaction) {
  SqlitePreferences store(file);
  // Opened after the store, because the trigger needs the prefs table that the store creates.
  gptest::SqliteConnection other(file);
  // The database refuses one row of the batch.
  other.Execute("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'b' BEGIN SELECT RAISE(ABORT, 'no'); END");
  store.SetString("a", "1");
  store.SetString("b", "2");
  store.SetString("c", "3");
  EXPECT_THROW(store.Flush(), IOException);
  // The rows for a and c were acceptable, yet neither is there: one refused row undoes the whole
  // batch.
  EXPECT_EQ(other.Text("SELECT count(*) FROM prefs"), "0");
  EXPECT_EQ(store.GetString("b"), "2");

  other.Execute("DROP TRIGGER refuse");
  // Nothing is set again before this flush; the three changes were still pending from the failed
  // one.
  store.Flush();
  // Visible to another connection while the store stays open: committed, not held.
  EXPECT_EQ(other.Text("SELECT group_concat(key || '=' || value, ',') FROM (SELECT * FROM prefs ORDER BY key)"),
            "a=1,b=2,c=3");
}

TEST_F(SqlitePreferencesTest, EachCommittedFlushIsToldToTheStorageAndARefusedOneFails) {
  // Declared before the store that is given it, so that it is still there when the store closes.
  gptest::FakeStorageSync storage;
  SqlitePreferences store(file, SqlitePreferences::Access::ReadWrite, storage);
  EXPECT_EQ(storage.committed, 0) << "opening saves nothing";
  store.SetString("a", "1");
  store.Flush();
  store.Flush();
  EXPECT_EQ(storage.committed, 1) << "nothing to commit the second time";

  gptest::SqliteConnection other(file);
  // Key a already has a row, so saving it again runs as an update and hits this trigger.
  other.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
  store.SetString("a", "2");
  EXPECT_THROW(store.Flush(), IOException);
  EXPECT_EQ(storage.committed, 1) << "a failed flush";
  other.Execute("DROP TRIGGER refuse");
  // Takes the place of the pending a = 2, so the next flush commits a deletion.
  store.DeleteKey("a");
  store.Flush();
  EXPECT_EQ(storage.committed, 2);

  // Committed to the file, but the storage will not keep it: the changes stay pending.
  storage.refused = true;
  store.SetString("b", "3");
  try {
    store.Flush();
    ADD_FAILURE() << "a flush into refused storage succeeded";
  } catch (const IOException& error) {
    EXPECT_NE(std::string(error.what()).find("cannot be kept: the storage was refused"), std::string::npos)
        << error.what();
  }
  // The fake counts the call it refuses, so this is 3 although the flush failed. The retry then
  // makes it 4, which shows that the change was committed a second time and not dropped as done.
  EXPECT_EQ(storage.committed, 3);
  storage.refused = false;
  store.Flush();
  EXPECT_EQ(storage.committed, 4) << "written again once the storage takes it";
  EXPECT_EQ(StoredValue("b"), "3");
}

// One kind of file that the store cannot go on using, and what should become of it. The two flags
// choose the expected log text and values below; foreign is looked at first, so readable does not
// matter to the message when it is set.
struct UnusableFile {
  const char* what;
  // Makes the unusable file at the path.
  void (*make)(const std::filesystem::path& file);
  // Whether its entry a = 1 can still be read and comes along into the new database.
  bool readable;
  // Another program's database, which has nothing to carry.
  bool foreign = false;
};

TEST_F(SqlitePreferencesTest, UnusableFilesAreSetAsideAndReplaced) {
  const UnusableFile cases[] = {
      {"text", [](const std::filesystem::path& f) { gptest::WriteFileBytes(f, "best score: 12\nsound: on\n"); }, false},
      {"damaged header",
       [](const std::filesystem::path& f) {
         {
           // The inner scope closes the store, which writes a = 1, before the bytes are read and
           // changed.
           SqlitePreferences store(f);
           store.SetString("a", "1");
         }
         std::string bytes = gptest::ReadFileBytes(f);
         // SQLite files begin with a fixed 16-byte signature. The replacement is just as long, so
         // the pages behind it keep their places and the entry can still be recovered.
         bytes.replace(0, 16, "Not a database!!");
         gptest::WriteFileBytes(f, bytes);
       },
       true},
      {"damaged table",
       [](const std::filesystem::path& f) {
         {
           SqlitePreferences store(f);
           store.SetString("a", "1");
         }
         // With a single small row the root page of the table is also the page that holds the row,
         // so nothing is left to carry over.
         GarbleRootPage(f, "prefs");
       },
       false},
      {"damaged key index",
       [](const std::filesystem::path& f) {
         {
           SqlitePreferences store(f);
           store.SetString("a", "1");
         }
         // This is the index SQLite makes by itself for the unique key. The rows live on other
         // pages, so they survive the damage to it.
         GarbleRootPage(f, "sqlite_autoindex_prefs_1");
       },
       true},
      {"foreign columns",
       [](const std::filesystem::path& f) {
         // A table of the right name but without key and value columns has no entries to offer.
         gptest::SqliteConnection(f).Execute("CREATE TABLE prefs(id INTEGER PRIMARY KEY, data BLOB)");
       },
       false},
      {"no unique key",
       [](const std::filesystem::path& f) {
         gptest::SqliteConnection(f).Execute(
             "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('a', '1')");
       },
       true},
      {"a view",
       [](const std::filesystem::path& f) {
         // A view can be read like the table but not written to, so its entry is carried into a
         // real table.
         gptest::SqliteConnection(f).Execute("CREATE VIEW prefs AS SELECT 'a' AS key, '1' AS value");
       },
       true},
      {"another program's database",
       [](const std::filesystem::path& f) {
         // The text looks like an entry on purpose: it must not be picked up from a table that is
         // not prefs.
         gptest::SqliteConnection(f).Execute(
             "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes(text) VALUES('a = 1')");
       },
       false, true},
  };
  // The name ends in eight digits, six digits and, optionally, a further number that keeps names
  // apart.
  const std::regex setAsideName(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const UnusableFile& c : cases) {
    SCOPED_TRACE(c.what);
    // A capture for each case, so that the count of one warning below does not include earlier
    // cases.
    const gptest::LogCapture caseLog;
    c.make(file);
    // Taken before the store opens the file, to prove that the copy set aside is the untouched
    // original.
    const std::string original = gptest::ReadFileBytes(file);
    std::optional<std::filesystem::path> setAside;
    {
      SqlitePreferences store(file);
      // Has to stop the test on failure, since the path is dereferenced from here on.
      ASSERT_TRUE(store.SetAside());
      setAside = store.SetAside();
      EXPECT_TRUE(std::regex_match(setAside->filename().string(), setAsideName)) << *setAside;
      EXPECT_EQ(gptest::ReadFileBytes(*setAside), original);
      EXPECT_TRUE(caseLog.Contains(setAside->string()));
      EXPECT_EQ(caseLog.Count(platform::LogType::Warning), 1);
      EXPECT_TRUE(caseLog.Contains(c.foreign    ? "another program's database"
                                   : c.readable ? "with the 1 entry that could"
                                                : "with the 0 entries that could"));
      EXPECT_EQ(store.GetString("a"), c.readable ? std::optional<std::string>("1") : std::nullopt);
      store.SetString("fresh", "yes");
      store.Flush();
    }
    EXPECT_EQ(SqlitePreferences(file).GetString("fresh"), "yes");
    EXPECT_EQ(StoredValue("a"), c.readable ? "1" : "") << "carried into the new file";
    // Both files go, so the next case can make its own at the same path.
    std::filesystem::remove(file);
    std::filesystem::remove(*setAside);
  }
}

TEST_F(SqlitePreferencesTest, ADamagedPageLosesOnlyTheEntriesOnIt) {
  // Pads to two digits, so that k02 sorts before k10 and key order equals number order.
  const auto Key = [](int i) { return std::string(i < 10 ? "k0" : "k") + std::to_string(i); };
  {
    SqlitePreferences store(file);
    // Written in key order, so k00 has the first rowid and k19 the last.
    for (int i = 0; i < 20; ++i) store.SetString(Key(i), std::string(1000, 'a' + i % 26));
  }
  std::vector<int> leaves;
  {
    // The dbstat table lists the pages of the file; the leaf pages of prefs are the ones that hold
    // rows. The connection is a temporary and closes at the end of this statement, before the file
    // is damaged.
    const std::string pages = gptest::SqliteConnection(file).Text(
        "SELECT group_concat(pageno) FROM (SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf' "
        "ORDER BY pageno)");
    for (std::size_t start = 0; start < pages.size();) {
      // The last number has no comma after it, so the search result is capped at the length. For
      // "5,6,7" the pieces start at 0, 2 and 4; the third ends at 5, start becomes 6 and the loop
      // ends.
      const std::size_t comma = std::min(pages.find(',', start), pages.size());
      leaves.push_back(std::stoi(pages.substr(start, comma - start)));
      start = comma + 1;
    }
  }
  // With three leaves, index 3 / 2 = 1 is damaged and there is a whole one on either side.
  ASSERT_GE(leaves.size(), 3u);
  gptest::GarblePage(file, leaves[leaves.size() / 2]);

  const SqlitePreferences store(file);
  ASSERT_TRUE(store.SetAside());
  // How many rows share the lost page depends on the layout, so they are counted here and the log
  // must give the same number.
  int carried = 0;
  for (int i = 0; i < 20; ++i) {
    if (const auto value = store.GetString(Key(i))) {
      EXPECT_EQ(*value, std::string(1000, 'a' + i % 26));
      ++carried;
    }
  }
  EXPECT_TRUE(store.HasKey("k00") && store.HasKey("k19")) << "from both sides of the damaged page";
  EXPECT_LT(carried, 20);
  EXPECT_TRUE(log.Contains("with the " + std::to_string(carried) + " entries that could still be read"));
}

TEST_F(SqlitePreferencesTest, ReadOnlyAccessChangesNothingOnDisk) {
  const struct {
    const char* what;
    void (*make)(const std::filesystem::path& file);
  } unreadable[] = {
      {"missing", [](const std::filesystem::path&) {}},
      {"text", [](const std::filesystem::path& f) { gptest::WriteFileBytes(f, "best score: 12\n"); }},
      {"another program's database",
       [](const std::filesystem::path& f) { gptest::SqliteConnection(f).Execute("CREATE TABLE scores(n)"); }},
  };
  for (const auto& c : unreadable) {
    SCOPED_TRACE(c.what);
    c.make(file);
    const bool existed = std::filesystem::exists(file);
    const std::string before = existed ? gptest::ReadFileBytes(file) : "";
    EXPECT_THROW(SqlitePreferences(file, SqlitePreferences::Access::ReadOnly), IOException);
    ASSERT_EQ(std::filesystem::exists(file), existed);
    if (existed) {
      EXPECT_EQ(gptest::ReadFileBytes(file), before);
    }
    // Counts what is in the folder: the file alone, or nothing if it was missing. A journal, a
    // copy set aside or a newly made database would raise it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), existed ? 1 : 0);
    std::filesystem::remove(file);
  }

  MakeStoredDatabase();
  // Read-write access would replace a file damaged like this. Read-only access has to read past
  // the damage and leave it alone.
  GarbleRootPage(file, "sqlite_autoindex_prefs_1");
  const std::string damaged = gptest::ReadFileBytes(file);
  {
    SqlitePreferences store(file, SqlitePreferences::Access::ReadOnly);
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_FALSE(store.SetAside());
    store.SetString("a", "changed");
    EXPECT_THROW(store.Flush(), IOException);
  }
  EXPECT_EQ(gptest::ReadFileBytes(file), damaged);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  EXPECT_EQ(log.Count(platform::LogType::Warning), 0);
}

TEST_F(SqlitePreferencesTest, AWriteCutOffInTheMiddleIsUndoneWhenTheGameOpensTheFile) {
  // Enough entries that rewriting them all takes more pages than the transaction may cache.
  const auto Key = [](int i) { return "k" + std::to_string(i); };
  {
    SqlitePreferences store(file);
    for (int i = 0; i < 1000; ++i) store.SetString(Key(i), std::string(100, '0'));
  }
  const std::filesystem::path cut = folder / "cut.sqlite";
  // The copy holds the file as it was partway through the update, before any commit.
  gptest::CopyCutOffInTransaction(file, "UPDATE prefs SET value = 'torn'", cut);
  const std::string bytes = gptest::ReadFileBytes(cut);
  try {
    // Undoing the cut-off write would itself change the file, so read-only access has to refuse
    // instead of showing half-written values.
    SqlitePreferences looking(cut, SqlitePreferences::Access::ReadOnly);
    ADD_FAILURE() << "read a database whose last write was cut off";
  } catch (const IOException& error) {
    EXPECT_NE(std::string(error.what()).find("a write to it was interrupted"), std::string::npos) << error.what();
  }
  EXPECT_EQ(gptest::ReadFileBytes(cut), bytes);

  // Read-write access may roll the file back from its journal. That counts as recovery and not as
  // damage, so nothing is set aside and every value is the old one.
  const SqlitePreferences store(cut);
  EXPECT_FALSE(store.SetAside());
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(store.GetString(Key(i)), std::string(100, '0')) << Key(i);
  EXPECT_FALSE(std::filesystem::exists(cut.string() + "-journal"));
  EXPECT_EQ(log.Count(platform::LogType::Warning), 0);
}

TEST_F(SqlitePreferencesTest, ChangesThatCannotBeWrittenAreReportedOnce) {
  MakeStoredDatabase();
  gptest::SqliteConnection other(file);
  other.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
  {
    SqlitePreferences store(file);
    store.SetString("a", "told");
    EXPECT_THROW(store.Flush(), IOException);
  }
  EXPECT_EQ(log.Count(platform::LogType::Error), 0) << "whoever flushed was told";
  {
    // No flush is called here, so closing is the only attempt to save, and the log is the only
    // place left to report its failure.
    SqlitePreferences store(file);
    store.SetString("a", "pending");
  }
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
  EXPECT_TRUE(log.Contains("Unsaved preferences were lost"));
  {
    SqlitePreferences store(file);
    store.SetString("a", "told");
    EXPECT_THROW(store.Flush(), IOException);
    // A change made after the failed flush has been reported to nobody, so closing must log the
    // loss again.
    store.SetString("b", "changed since");
  }
  // The same loss again: counted.
  platform::Log::FlushRepeats();
  EXPECT_EQ(log.Count(platform::LogType::Error), 2);
  // Repeats are folded only when the text is the same, so the message names the file and the
  // reason.
  EXPECT_TRUE(log.Contains("were lost: Cannot write the preferences " + file.string() + ": refused (repeated 1 time)"));
  EXPECT_EQ(StoredValue("a"), "1");
}

TEST_F(SqlitePreferencesTest, EachDamagedFileGetsItsOwnPlaceAside) {
  gptest::WriteFileBytes(file, "first damaged file");
  // Opening alone moves the file away and puts a new database at the path, which the next write
  // then overwrites. Both openings may fall within one second, so a time in the name is not enough
  // to tell the two apart.
  const std::filesystem::path first = *SqlitePreferences(file).SetAside();
  gptest::WriteFileBytes(file, "second damaged file");
  const std::filesystem::path second = *SqlitePreferences(file).SetAside();
  EXPECT_NE(first, second);
  EXPECT_EQ(gptest::ReadFileBytes(first), "first damaged file");
  EXPECT_EQ(gptest::ReadFileBytes(second), "second damaged file");
}

TEST_F(SqlitePreferencesTest, ANonFileAtThePathIsRefusedByNameAndNotSetAside) {
  const struct {
    const char* kind;
    void (*make)(const std::filesystem::path& path);
  } cases[] = {
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      // Opened, it would wait for a writer for good.
      {"a named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    c.make(file);
    for (const SqlitePreferences::Access access :
         {SqlitePreferences::Access::ReadWrite, SqlitePreferences::Access::ReadOnly}) {
      SCOPED_TRACE(std::string(c.kind) + (access == SqlitePreferences::Access::ReadOnly ? ", read-only" : ""));
      try {
        SqlitePreferences store(file, access);
        ADD_FAILURE() << "opened";
      } catch (const IOException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The preferences " + file.string() + " is " + c.kind + ", not a database file.");
      }
      // The one entry is the folder or pipe itself.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "nothing set aside";
    }
    std::filesystem::remove(file);
  }
}

TEST_F(SqlitePreferencesTest, ExclusivelyLockedFileIsNotSetAside) {
  MakeStoredDatabase();
  const std::string original = gptest::ReadFileBytes(file);
  gptest::SqliteConnection other(file);
  other.Execute("BEGIN EXCLUSIVE");
  // The braces matter: with parentheses this statement would declare a new variable called file
  // instead of opening the path.
  EXPECT_THROW(SqlitePreferences{file}, IOException);
  other.Execute("ROLLBACK");
  // A busy file is not a damaged one; moving it would take it away from the connection that is
  // using it.
  EXPECT_EQ(gptest::ReadFileBytes(file), original);
  EXPECT_EQ(SqlitePreferences(file).GetString("a"), "1");
}

TEST_F(SqlitePreferencesTest, ReadOnlyFileReadsButDoesNotWrite) {
  MakeStoredDatabase();
  const std::string original = gptest::ReadFileBytes(file);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  // The folder can be entered and listed by other users but not written to, so no journal or
  // replacement can be made in it either.
  ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
  {
    // Root ignores permission bits, so the test gives up its rights first. Declared before the
    // store, this outlasts it, and the store's last attempt to write on closing is held back as
    // well.
    const gptest::UnprivilegedScope unprivileged;
    SqlitePreferences store(file);
    EXPECT_FALSE(store.SetAside());
    EXPECT_EQ(store.GetString("a"), "1");
    store.SetString("a", "changed");
    EXPECT_THROW(store.Flush(), IOException);
    EXPECT_EQ(store.GetString("a"), "changed");
    // Still pending: a second attempt tries again rather than reporting nothing to do.
    EXPECT_THROW(store.Flush(), IOException);
  }
  EXPECT_EQ(gptest::ReadFileBytes(file), original);
  EXPECT_EQ(StoredValue("a"), "1");
}

// The SQL that takes a lock; the name is also the value the store tries to save under it.
struct Lock {
  const char* what;
  const char* sql;
};

TEST_F(SqlitePreferencesTest, FlushWaitsOutALockThenFailsAndLaterSucceeds) {
  MakeStoredDatabase();
  // A writer blocks the start of the transaction; a reader blocks its commit.
  const Lock locks[] = {
      {"writer", "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('other', 'x')"},
      {"reader", "BEGIN; SELECT count(*) FROM prefs"},
  };
  // The last value committed for a: "1" at first, then "writer" once the first round has
  // succeeded.
  std::string stored = "1";
  for (const Lock& lock : locks) {
    SCOPED_TRACE(lock.what);
    SqlitePreferences store(file);
    gptest::SqliteConnection other(file);
    other.Execute(lock.sql);
    store.SetString("a", lock.what);
    EXPECT_THROW(store.Flush(), IOException);
    EXPECT_EQ(store.GetString("a"), lock.what);
    other.Execute("ROLLBACK");
    EXPECT_EQ(StoredValue("a"), stored);
    EXPECT_EQ(StoredValue("b"), "2");

    // Sends the change left pending by the failed flush; it is not set again.
    store.Flush();
    stored = lock.what;
    EXPECT_EQ(StoredValue("a"), stored);
    EXPECT_EQ(StoredValue("b"), "2");
    // The writer's own row went with its rollback, so the store's flush must not have committed
    // it.
    EXPECT_EQ(StoredValue("other"), "");
  }
}

}  // namespace
