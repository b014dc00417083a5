/*
 * Drives a profile through its whole stored life: encoded into the preference key "T", loaded
 * back, refused, repaired or set aside. The fixture gives each test its own context with
 * preferences in memory, so a profile first asked for reads whatever "T" holds at that moment.
 * Tests therefore set "T" or install a store before they touch the profile, or deliberately
 * afterwards to exercise a reload. The last two tests swap in a SQLite file and make its writes
 * fail, then check the file through a second store, because the installed one also holds values
 * not yet written.
 */
#include "game/profile/Profile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "common/codecs/Base64.h"
#include "game/profile/ProfileText.h"
#include "platform/base/Exceptions.h"
#include "platform/compression/Bzip2.h"
#include "platform/core/Context.h"
#include "platform/json/BinaryJsonWriter.h"
#include "platform/json/JsonText.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/time/DateTime.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SqliteConnection.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedScope.h"

namespace {

using game::BallId;
using game::Profile;
using platform::Prefs;

// Takes the same encoding that Save leaves under "T", so tests can write profiles by hand,
// including ones that Save itself would not produce.
std::string StoredText(const std::string& json) { return game::ProfileText::Encode(platform::JsonText::Parse(json)); }

// A context of the test's own, its preferences in memory; its profile is made on first use.
class ProfileStore : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = std::make_unique<platform::MemoryPreferences>();
    // The raw pointer is taken before the move, as ownership then passes to prefs. It may be used
    // only while that store is installed; tests that install another one leave it alone.
    memory = store.get();
    prefs.Install(std::move(store));
  }

  // The profile as the preferences hold it now: made and loaded, or read again.
  Profile& Loaded() {
    // Making the profile already loads it, so a second Load here would read twice and could log
    // the same warning twice.
    if (!context.Find<Profile>()) return context.Get<Profile>();
    Profile& profile = context.Get<Profile>();
    profile.Load();
    return profile;
  }

  // Members are initialised in the order they are declared, so context must stay above prefs,
  // which is fetched from it.
  platform::Context context;
  Prefs& prefs = context.Get<Prefs>();
  platform::MemoryPreferences* memory = nullptr;
  gptest::LogCapture log;
};

TEST_F(ProfileStore, AFirstStartGivesTheDefaultsAndStoresNothing) {
  Profile& profile = context.Get<Profile>();
  EXPECT_EQ(profile.BestScore.Type(), common::ProtectedValue::ValueType::Int64);
  EXPECT_EQ(profile.BestScore.Long(), 0);
  EXPECT_TRUE(profile.Sound.Bool());
  EXPECT_TRUE(profile.UnlockedItems.empty());
  EXPECT_EQ(&context.Get<Profile>(), &profile);
  // Starting without a stored profile must not write one; the key appears with the first Save.
  EXPECT_FALSE(prefs.HasKey("T"));
  EXPECT_EQ(memory->FlushCount(), 0);
}

TEST_F(ProfileStore, TheDefaultProfileIsStoredAsTheDocumentOfSeventyOneBytes) {
  ASSERT_TRUE(Loaded().Save());
  const std::vector<std::uint8_t> stream = common::Base64::DecodeBytes(prefs.GetString("T"));
  // A bzip2 stream starts with "BZh" and a digit for its block size, here 9.
  EXPECT_EQ(std::string(stream.begin(), stream.begin() + 4), "BZh9");
  const std::vector<std::uint8_t> document = platform::Bzip2::Decompress(stream, 1000);
  EXPECT_EQ(document.size(), 71u);
  // Each protected value is a pair of its text and a tag for its kind: the Int64 score carries
  // "1", the boolean "0". Items have no tag.
  EXPECT_EQ(document, platform::BinaryJsonWriter::Write(platform::JsonText::Parse(
                          R"({"BestScore": ["0", "1"], "Sound": ["True", "0"], "UnlockedItems": []})")));
  EXPECT_EQ(memory->FlushCount(), 1);
}

TEST_F(ProfileStore, SaveThenLoadGivesTheSameFields) {
  // One score is given as an int, the other lies beyond 32 bits. Both must come back as Int64.
  for (const common::ProtectedValue& score :
       {common::ProtectedValue(57), common::ProtectedValue(std::int64_t{3'000'000'000})}) {
    Profile& profile = context.Get<Profile>();
    profile.BestScore = score;
    profile.Sound = false;
    profile.UnlockedItems = {BallId::Hammer, BallId::Bread, static_cast<BallId>(25)};
    ASSERT_TRUE(profile.Save());
    // Changed after the save and not stored, so the comparison below passes only if Load really
    // replaces the field.
    profile.BestScore = -1;
    const Profile& loaded = Loaded();
    EXPECT_EQ(&loaded, &profile);
    EXPECT_EQ(loaded.BestScore.Type(), common::ProtectedValue::ValueType::Int64);
    EXPECT_EQ(loaded.BestScore, score);
    EXPECT_FALSE(loaded.Sound.Bool());
    EXPECT_EQ(loaded.UnlockedItems, (std::vector<BallId>{BallId::Hammer, BallId::Bread, static_cast<BallId>(25)}));
  }
  // The loop's last score is still stored, written as plain decimal digits.
  EXPECT_EQ(game::ProfileText::Decode(prefs.GetString("T")).Find("BestScore")->At(0)->Text(), "3000000000");
}

TEST_F(ProfileStore, ItemsLoadFromNumbersAndNamesAndForgiveAMissingList) {
  // Each text continues the JSON object after Sound, hence the leading comma. A missing list or a
  // bare string gives no items. In an array, "7" and "Hammer" are the same item and both stay, and
  // " 3 " is read without its spaces. An object counts by its values.
  const struct {
    const char* items;
    std::vector<BallId> loaded;
  } cases[] = {
      {"", {}},
      {R"(, "UnlockedItems": "7")", {}},
      {R"(, "UnlockedItems": ["7", "Hammer", " 3 ", "25"])",
       {BallId::Hammer, BallId::Hammer, BallId::Cactus, static_cast<BallId>(25)}},
      {R"(, "UnlockedItems": {"a": "19", "b": "Banana"})", {BallId::Bread, BallId::Banana}},
  };
  for (const auto& c : cases) {
    prefs.SetString("T",
                    StoredText(std::string(R"({"BestScore": ["5", "1"], "Sound": ["True", "0"])") + c.items + "}"));
    EXPECT_EQ(Loaded().UnlockedItems, c.loaded) << c.items;
  }
}

TEST_F(ProfileStore, AnUndecodableStoredProfileFailsToLoadAndLeavesTheProfileAsItWas) {
  // Made while "T" is still absent, so it holds the defaults. The later Load calls then throw to
  // the caller, whereas a profile first made from such a text sets it aside and carries on.
  Profile& profile = context.Get<Profile>();
  std::string damaged = StoredText(R"({"BestScore": ["5", "1"], "Sound": ["True", "0"]})");
  // Swaps one character for another of the Base64 alphabet, so decoding still works and the damage
  // shows at a later step. The choice between 'A' and 'B' guarantees a real change.
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  // The failures come from successive steps: the Base64 text, the compressed data, a missing
  // BestScore, a score that is no number despite its tag, and then the items: an unknown name, a
  // number too large for 32 bits, a nested array.
  const std::pair<std::string, const char*> cases[] = {
      {"not Base64!", "FormatException"},
      {"QUJD", "IOException"},
      {damaged, "IOException"},
      {StoredText(R"({"Sound": ["True", "0"]})"), "ArgumentNullException"},
      {StoredText(R"({"BestScore": ["high", "1"], "Sound": ["True", "0"]})"), "FormatException"},
      {StoredText(R"({"BestScore": ["5", "1"], "Sound": ["True", "0"], "UnlockedItems": ["Sword"]})"),
       "ArgumentException"},
      {StoredText(R"({"BestScore": ["5", "1"], "Sound": ["True", "0"], "UnlockedItems": ["3000000000"]})"),
       "OverflowException"},
      {StoredText(R"({"BestScore": ["5", "1"], "Sound": ["True", "0"], "UnlockedItems": [["7"]]})"), "FormatException"},
  };
  for (const auto& [text, failure] : cases) {
    prefs.SetString("T", text);
    try {
      profile.Load();
      ADD_FAILURE() << "loaded " << text;
    } catch (const platform::Exception& error) {
      EXPECT_STREQ(error.Kind(), failure) << error.what();
    }
    // Several cases hold a readable score of 5 and fail only at the items. Still finding 0 shows
    // that Load assigns nothing until everything has been read.
    EXPECT_EQ(profile.BestScore.Long(), 0);
  }
  prefs.SetString("T", StoredText(R"({"BestScore": ["8", "1"], "Sound": ["False", "0"]})"));
  EXPECT_EQ(Loaded().BestScore.Long(), 8);
  EXPECT_EQ(memory->FlushCount(), 0);
}

TEST_F(ProfileStore, AnUndecodableProfileIsKeptUnderItsOwnKeyAndTheGameGoesOn) {
  // Earlier copies, one for each second around now, are never overwritten.
  const std::int64_t second = platform::DateTime::TicksPerSecond;
  const platform::DateTime now = platform::DateTime::Now();
  std::vector<std::string> earlier;
  // Occupies the seconds from one before to two after, so the key the profile would pick is taken
  // even if the clock ticks on before it is made.
  for (const std::int64_t offset : {-second, std::int64_t{0}, second, 2 * second}) {
    const platform::DateTime moment = now.AddTicks(offset);
    char stamp[32];
    // Must match the key format the profile uses. The result has 10 + 8 + 1 + 6 = 25 characters
    // and fits the buffer with its terminator.
    std::snprintf(stamp, sizeof stamp, "T.corrupt.%04d%02d%02d-%02d%02d%02d", moment.Year(), moment.Month(),
                  moment.Day(), moment.Hour(), moment.Minute(), moment.Second());
    earlier.push_back(stamp);
    prefs.SetString(stamp, "earlier copy");
  }
  prefs.SetString("T", "damaged text");

  const Profile& profile = context.Get<Profile>();
  EXPECT_EQ(profile.BestScore.Long(), 0);
  EXPECT_TRUE(profile.Sound.Bool());
  for (const std::string& key : earlier) EXPECT_EQ(prefs.GetString(key), "earlier copy");
  ASSERT_EQ(log.Count(platform::LogType::Warning), 1);
  const std::string warning = log.Entries()[0].message;
  const std::size_t keyStart = warning.find("T.corrupt.");
  ASSERT_NE(keyStart, std::string::npos) << warning;
  // The key is read from the warning, up to the next space, because the name chosen to avoid the
  // earlier copies is not known here.
  const std::string key = warning.substr(keyStart, warning.find(' ', keyStart) - keyStart);
  EXPECT_EQ(prefs.GetString(key), "damaged text");
  EXPECT_EQ(memory->FlushCount(), 1);

  // Saving replaces the damaged text under "T" with a readable profile, while the copy set aside
  // stays.
  ASSERT_TRUE(context.Get<Profile>().Save());
  EXPECT_EQ(Loaded().BestScore.Long(), 0);
  EXPECT_EQ(prefs.GetString(key), "damaged text");
}

TEST_F(ProfileStore, AFieldOfTheWrongKindGetsItsDefaultAndTheStoredTextIsKeptAside) {
  // A tag of the wrong kind costs just that field: the other one keeps its stored value, as the
  // False beside a bad score shows. Two wrong fields share one warning.
  const struct {
    const char* bestScore;
    const char* sound;
    std::int64_t loadedScore;
    bool loadedSound;
    const char* warned;
  } cases[] = {
      {R"(["abc", "3"])", R"(["False", "0"])", 0, false, "profile's BestScore had"},
      {R"(["5.5", "2"])", R"(["False", "0"])", 0, false, "profile's BestScore had"},
      {R"(["7", "1"])", R"(["", "3"])", 7, true, "profile's Sound had"},
      {R"(["7", "1"])", R"(["1", "1"])", 7, true, "profile's Sound had"},
      {R"(["True", "0"])", R"(["7", "1"])", 0, true, "profile's BestScore and Sound had"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warned);
    // A capture for each case starts counting at zero, so exactly one warning can be expected
    // every time.
    const gptest::LogCapture caseLog;
    const std::string stored = StoredText(std::string(R"({"BestScore": )") + c.bestScore + R"(, "Sound": )" + c.sound +
                                          R"(, "UnlockedItems": ["7"]})");
    prefs.SetString("T", stored);
    const Profile& profile = Loaded();
    EXPECT_EQ(profile.BestScore.Long(), c.loadedScore);
    EXPECT_EQ(profile.Sound.Bool(), c.loadedSound);
    EXPECT_TRUE(profile.BestScore < common::ProtectedValue(100));
    EXPECT_EQ(profile.UnlockedItems, std::vector<BallId>{BallId::Hammer});
    ASSERT_EQ(caseLog.Count(platform::LogType::Warning), 1);
    const std::string& warning = caseLog.Entries()[0].message;
    EXPECT_NE(warning.find(c.warned), std::string::npos) << warning;
    const std::size_t keyStart = warning.find("T.corrupt.");
    ASSERT_NE(keyStart, std::string::npos) << warning;
    // Here the key ends the sentence, so the closing full stop is cut off before the lookup.
    EXPECT_EQ(prefs.GetString(warning.substr(keyStart, warning.find_last_not_of('.') + 1 - keyStart)), stored);
    EXPECT_EQ(prefs.GetString("T"), stored) << "nothing is written over the stored profile";
  }
}

TEST_F(ProfileStore, ItemsOutsideTheTwentyKindsAreKeptButNotKnown) {
  prefs.SetString("T", StoredText(R"({"BestScore": ["5", "1"], "Sound": ["True", "0"],)"
                                  R"( "UnlockedItems": ["7", "25", "19", "-1", "0"]})"));
  Profile& profile = Loaded();
  const std::vector<BallId> stored{BallId::Hammer, static_cast<BallId>(25), BallId::Bread, static_cast<BallId>(-1),
                                   BallId::Banana};
  EXPECT_EQ(profile.UnlockedItems, stored);
  // KnownItems drops 25 and -1 and keeps the order of the rest. UnlockedItems still holds them, so
  // saving does not lose them.
  EXPECT_EQ(profile.KnownItems(), (std::vector<BallId>{BallId::Hammer, BallId::Bread, BallId::Banana}));
  ASSERT_TRUE(profile.Save());
  EXPECT_EQ(Loaded().UnlockedItems, stored);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ProfileStore, AFailedSaveIsReportedAndNotTakenForDone) {
  memory->FailFlushes(true);
  EXPECT_FALSE(context.Get<Profile>().Save());
  EXPECT_EQ(log.Count(platform::LogType::Error), 1);
  EXPECT_TRUE(log.Contains("The profile could not be saved (IOException: The preferences could not be written.)"));
}

TEST_F(ProfileStore, AFullDiskLeavesTheStoredProfileIntact) {
  const gptest::TempFolder folder;
  const auto file = folder / "prefs.sqlite";
  prefs.Install(std::make_unique<platform::SqlitePreferences>(file));
  context.Get<Profile>().BestScore = 10;
  ASSERT_TRUE(context.Get<Profile>().Save());
  const std::string stored = prefs.GetString("T");

  // No file may grow: the journal of the next transaction cannot be written.
  std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
  // Only the soft limit drops to 0; the hard one is kept so that the old value can be restored.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{0, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  context.Get<Profile>().BestScore = 20;
  EXPECT_FALSE(context.Get<Profile>().Save());
  EXPECT_TRUE(log.Contains("The profile could not be saved"));
  // A second store reads what is in the file, where the score is still 10; prefs already holds the
  // text with 20.
  EXPECT_EQ(platform::SqlitePreferences(file).GetString("T"), stored);
  setrlimit(RLIMIT_FSIZE, &limit);

  // The newer profile is still pending and written once the disk has room again.
  const std::string pending = prefs.GetString("T");
  EXPECT_NE(pending, stored);
  // Removing the store is what writes the pending text; no further Save is called.
  prefs.Install(nullptr);
  EXPECT_EQ(platform::SqlitePreferences(file).GetString("T"), pending);
}

// The first two are locks held through a second connection, the third is a matter of folder
// permissions.
enum class Obstacle { ExclusiveLock, ReaderInTransaction, ReadOnlyFolder };

struct BlockedSave {
  const char* what;
  Obstacle obstacle;
};

// Another process holding the database, or a data folder that takes no new file (the journal
// of a transaction): every save fails, is reported on its own and leaves the stored profile as
// it was; once the obstacle is gone, the next save goes through.
TEST_F(ProfileStore, ASaveThatCannotBeWrittenFailsEachTimeAndDamagesNothing) {
  const BlockedSave cases[] = {
      {"locked exclusively", Obstacle::ExclusiveLock},
      {"read by another process", Obstacle::ReaderInTransaction},
      {"read-only folder", Obstacle::ReadOnlyFolder},
  };
  int failures = 0;
  // The handler refers to a local variable while the profile belongs to the fixture, so no save
  // may fail after the test body has returned.
  context.Get<Profile>().SaveFailed.Subscribe([&failures] { ++failures; });
  for (const BlockedSave& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    prefs.Install(std::make_unique<platform::SqlitePreferences>(file));
    // The profile already exists, so this reloads it from the new, empty file and clears the
    // items. Otherwise Tomato would pile up from case to case.
    Profile& profile = Loaded();
    profile.BestScore = 10;
    ASSERT_TRUE(profile.Save());
    const std::string stored = prefs.GetString("T");
    const int errors = log.Count(platform::LogType::Error);
    failures = 0;

    profile.BestScore = 20;
    {
      std::optional<gptest::SqliteConnection> other;
      std::optional<gptest::UnprivilegedScope> unprivileged;
      if (c.obstacle == Obstacle::ReadOnlyFolder) {
        ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
        // Root may write despite the folder's mode, so the saves have to run without those rights.
        unprivileged.emplace();
      } else {
        other.emplace(file);
        // BEGIN alone takes no lock; the SELECT takes a shared one, which keeps a writer from
        // committing. BEGIN EXCLUSIVE shuts out readers as well.
        other->Execute(c.obstacle == Obstacle::ExclusiveLock ? "BEGIN EXCLUSIVE" : "BEGIN; SELECT count(*) FROM prefs");
      }
      EXPECT_FALSE(profile.Save());
      profile.UnlockedItems.push_back(BallId::Tomato);
      EXPECT_FALSE(profile.Save());
      EXPECT_FALSE(profile.Save()) << "nothing changed, and still not saved";
      // The lock has to go before the file is read and saved to below.
      if (other) other->Execute("ROLLBACK");
      unprivileged.reset();
      ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    }
    // The same failure three times: written once, then counted.
    platform::Log::FlushRepeats();
    // Three failures make two entries: the first in full, then one saying it was repeated 2 times.
    // The log spans all cases, hence the count taken beforehand.
    EXPECT_EQ(log.Count(platform::LogType::Error), errors + 2);
    EXPECT_NE(log.Entries().back().message.find("(repeated 2 times)"), std::string::npos);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(platform::SqlitePreferences(file, platform::SqlitePreferences::Access::ReadOnly).GetString("T"), stored);

    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(failures, 3);
    std::vector<std::string> wrongKinds;
    const Profile saved =
        Profile::Read(platform::SqlitePreferences(file, platform::SqlitePreferences::Access::ReadOnly), wrongKinds);
    EXPECT_EQ(saved.BestScore.Long(), 20);
    EXPECT_EQ(saved.UnlockedItems, std::vector<BallId>{BallId::Tomato});
    // Lets go of the database before its folder is removed at the end of the round.
    prefs.Install(nullptr);
  }
}

}  // namespace
