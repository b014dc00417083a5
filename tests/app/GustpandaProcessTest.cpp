/*
 * Runs the built game as a child process and judges it from outside, by its exit status, its two
 * output streams and what it leaves in its data folder. Most tests go through RunGame, which
 * returns once the child has ended; the two that send signals hold a SpawnedProcess, as they must
 * act while the game runs. Except for the help and version test, each makes a TempFolder, so that
 * no run meets another's files. Two preference keys carry the verdicts on storage: "T" is there
 * once the game has saved its profile, and "kept" is planted beforehand to show that stored data
 * survives. Where a test plants or locks a database, that must be done before the game starts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/SqlitePreferences.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Occurrences.h"
#include "tests/support/SpawnedProcess.h"
#include "tests/support/SqliteConnection.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string Binary = GP_BINARY_DIR "/gustpanda";

// The list is taken by value, so the program can be put in front of it; callers pass the options
// alone. Tests that need another command in front or their own environment call RunProcess
// directly.
gptest::ProcessResult RunGame(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), Binary);
  return gptest::RunProcess(arguments);
}

// Counts the marks in the log, so a test can tell a failure reported once from one reported again.
int Errors(const std::string& log) { return gptest::Occurrences(log, "[error]"); }

TEST(GustpandaProcess, HeadlessRunLeavesThePreferencesDatabase) {
  const gptest::TempFolder folder;
  // Neither of the two nested folders exists yet, so the game has to make both.
  const std::filesystem::path data = folder / "new" / "data";
  const gptest::ProcessResult result = RunGame({"--headless", "--frames", "60", "--data-dir", data.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // An ASSERT, because the next line opens the same path and means something only if the game left
  // a file there.
  ASSERT_TRUE(std::filesystem::is_regular_file(data / "prefs.sqlite"));
  EXPECT_FALSE(platform::SqlitePreferences(data / "prefs.sqlite").SetAside());
}

// Ctrl-C, a polite kill and a closed terminal each close the game as its close button does:
// the profile is saved and the exit status is 0.
TEST(GustpandaProcess, ASignalToEndClosesTheGameWithItsProgressSaved) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const gptest::TempFolder folder;
    // The game starts with the signal blocked and it comes at once: it waits until the game
    // takes it, whatever the moment of its start.
    sigset_t blocked, before;
    // A child inherits the signal mask through fork and exec, so the signal has to be blocked here
    // before the game is spawned. `before` keeps the test's own mask.
    sigemptyset(&blocked);
    sigaddset(&blocked, signal);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &before), 0);
    gptest::SpawnedProcess game({Binary, "--headless", "--data-dir", folder.Path().string()});
    // Restored as soon as the child has its copy of the mask, so that the test program itself can
    // be interrupted again.
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    // While blocked, the signal stays pending in the child instead of killing it by default. No
    // --frames is given, so it is this signal that ends the run.
    game.Kill(signal);
    // The game writes nothing there: its output ends when it does, within the bound.
    ASSERT_EQ(game.ReadLine(30000), std::nullopt);
    EXPECT_EQ(game.Wait(), 0);
    const platform::SqlitePreferences stored(folder / "prefs.sqlite", platform::SqlitePreferences::Access::ReadOnly);
    EXPECT_TRUE(stored.HasKey("T")) << "the profile saved on quitting";
  }
}

TEST(GustpandaProcess, DamagedPreferencesAreSetAsideAndTheRunGoesOn) {
  const gptest::TempFolder folder;
  // Plain text without SQLite's file header, so it cannot be opened as a database.
  const std::string damaged = "best score 12, sound on\n";
  gptest::WriteFileBytes(folder / "prefs.sqlite", damaged);
  const gptest::ProcessResult result = RunGame({"--headless", "--frames", "60", "--data-dir", folder.Path().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("not a usable database"), std::string::npos) << result.err;

  std::vector<std::filesystem::path> setAside;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    // Only the start of the new name is fixed, so the folder is searched for it.
    if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) setAside.push_back(entry.path());
  }
  // Guards the index below, and a second copy would be a failure as well.
  ASSERT_EQ(setAside.size(), 1u);
  // The damaged file must be kept byte for byte, so that nothing in it is lost.
  EXPECT_EQ(gptest::ReadFileBytes(setAside[0]), damaged);
  // A new database stands at the old path, and opening it sets nothing aside.
  EXPECT_FALSE(platform::SqlitePreferences(folder / "prefs.sqlite").SetAside());
}

TEST(GustpandaProcess, ABrokenSettingsFileIsReportedAtTheStart) {
  const gptest::TempFolder folder;
  // 1e400 is well-formed JSON, but it is beyond the largest double, about 1.8e308. So it is the
  // reading of the value that fails, not the grammar.
  folder.Write("settings.json", R"({"TimePort": 1e400})");
  const gptest::ProcessResult result = RunGame({"--headless", "--frames", "1", "--data-dir", folder.Path().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("settings.json holds a value that cannot be read; the defaults are used."),
            std::string::npos)
      << result.err;
}

TEST(GustpandaProcess, ASaveThatAnotherProcessBlocksIsReportedOnce) {
  const gptest::TempFolder folder;
  // The temporary closes its database at the end of the statement, so the file and its prefs table
  // exist before the reader connects.
  platform::SqlitePreferences(folder / "prefs.sqlite").SetString("kept", "yes");
  // A reader in the middle of a transaction lets the game start but not commit.
  gptest::SqliteConnection reader(folder / "prefs.sqlite");
  // BEGIN alone takes no lock in SQLite; the SELECT takes a shared one, and the open transaction
  // holds it until the ROLLBACK.
  reader.Execute("BEGIN; SELECT count(*) FROM prefs");
  const gptest::ProcessResult result = RunGame({"--headless", "--frames", "1", "--data-dir", folder.Path().string()});
  // Comes after the game has ended, so the lock covers its whole run, and before the database is
  // opened again below.
  reader.Execute("ROLLBACK");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Errors(result.err), 1) << result.err;
  EXPECT_NE(result.err.find("The profile could not be saved"), std::string::npos) << result.err;
  EXPECT_FALSE(platform::SqlitePreferences(folder / "prefs.sqlite").HasKey("T"));
}

struct OutOfReach {
  const char* what;
  // A database holding kept = yes before the game starts.
  bool stored;
  // Another process holds it locked exclusively; else the data folder is read-only.
  bool locked;
};

// A database the game cannot open (or not make) when it starts: it plays on preferences in
// memory, and its save on quitting is reported as failed rather than written into memory and
// taken for done; what is stored stays as it was.
TEST(GustpandaProcess, AGameWhosePreferencesAreOutOfReachPlaysAndReportsItsSaveAsFailed) {
  // The second case expects one error, not two: its database can still be opened from a read-only
  // folder, and only the save fails. The locked one and the missing one fail at both the opening
  // and the save.
  const OutOfReach cases[] = {
      {"locked exclusively", true, true},
      {"in a read-only folder", true, false},
      {"none in a read-only folder", false, false},
  };
  for (const OutOfReach& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    if (c.stored) platform::SqlitePreferences(file).SetString("kept", "yes");
    // Read before any lock is taken or mode changed, to compare byte for byte after the run. Where
    // nothing is stored it stays unused, and the file's absence is checked instead.
    const std::string before = c.stored ? gptest::ReadFileBytes(file) : "";
    std::vector<std::string> arguments{Binary, "--headless", "--frames", "30", "--data-dir", folder.Path().string()};
    // Declared outside the branch, so that the connection and its lock last through the game's
    // run.
    std::optional<gptest::SqliteConnection> other;
    if (c.locked) {
      other.emplace(file);
      other->Execute("BEGIN EXCLUSIVE");
    } else {
      // Read-only to the game; root, who may write anyway, runs it as nobody.
      ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
      if (c.stored) {
        // The file itself is writable for everyone, so the folder is what stops the save: SQLite
        // has to create its journal beside the database.
        ASSERT_EQ(chmod(file.c_str(), 0666), 0);
      }
      if (geteuid() == 0) {
        // Put in front of the game's path, so setpriv drops the user, group and extra groups and
        // then runs the game with the arguments that follow. Permission bits do not hold root
        // back, and the save would succeed.
        arguments.insert(arguments.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
      }
    }
    const gptest::ProcessResult result = gptest::RunProcess(arguments);
    if (other) other->Execute("ROLLBACK");
    // Gives the folder its write permission back before the checks, so that its contents can be
    // removed afterwards even if one of them fails.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("The profile could not be saved"), std::string::npos) << result.err;
    // The database that could not be opened says so once, and the save once.
    EXPECT_EQ(Errors(result.err), c.stored && !c.locked ? 1 : 2) << result.err;
    if (c.stored) {
      EXPECT_EQ(gptest::ReadFileBytes(file), before);
    } else {
      EXPECT_FALSE(std::filesystem::exists(file));
    }
  }
}

TEST(GustpandaProcess, HelpAndVersionPrintAndExit) {
  const gptest::ProcessResult help = RunGame({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: gustpanda")) << help.out;
  EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
  // The space after the option makes sure that --debug is listed as a word of its own and not only
  // as the start of a longer one.
  EXPECT_NE(help.out.find("--debug "), std::string::npos);

  const gptest::ProcessResult version = RunGame({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("gustpanda ")) << version.out;
  // "gustpanda " is ten characters long, so index 10 is the first one of the version. The size is
  // tested before the index is used, and the cast is there because isdigit is undefined for a
  // negative char.
  EXPECT_TRUE(version.out.size() > 10 && std::isdigit(static_cast<unsigned char>(version.out[10]))) << version.out;
}

struct ToolsCase {
  std::vector<std::string> options;
  // The text of settings.json, or null to start without such a file.
  const char* settings;
  // The line that says which tools are on, or none.
  const char* line;
};

TEST(GustpandaProcess, DebugOrTheSettingsSwitchTheToolsOnAndByDefaultTheyAreOff) {
  // Each expected line ends in a newline, so "frame rate" alone does not match "frame rate,
  // console". The last case shows that --debug wins over a setting that says false.
  const ToolsCase cases[] = {
      {{}, nullptr, nullptr},
      {{"--debug"}, nullptr, "[info] Debug tools on: frame rate, console\n"},
      {{}, R"({"debug.fps": true})", "[info] Debug tools on: frame rate\n"},
      {{}, R"({"debug.console": true})", "[info] Debug tools on: console\n"},
      {{"--debug"}, R"({"debug.fps": false})", "[info] Debug tools on: frame rate, console\n"},
  };
  for (const ToolsCase& c : cases) {
    const gptest::TempFolder folder;
    if (c.settings) folder.Write("settings.json", c.settings);
    std::vector<std::string> arguments{"--headless", "--frames", "5", "--data-dir", folder.Path().string()};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const gptest::ProcessResult result = RunGame(arguments);
    // Placed after the run, since the trace is the game's own log.
    SCOPED_TRACE(result.err);
    EXPECT_EQ(result.exitCode, 0);
    if (c.line) {
      EXPECT_NE(result.err.find(c.line), std::string::npos);
    } else {
      EXPECT_EQ(result.err.find("Debug tools on"), std::string::npos);
    }
  }
}

struct BadCommandLine {
  std::vector<std::string> arguments;
  const char* reason;
};

TEST(GustpandaProcess, BadCommandLinesPrintTheUsageAndExitWithTwo) {
  const gptest::TempFolder folder;
  // Only named and never made by the test, so its absence at the end shows that a refused command
  // line created nothing.
  const std::string data = (folder / "data").string();
  // The cases cover a missing value, an empty one, trailing characters, both sides of a range and
  // another option standing where a value belongs. The twenty nines exceed even an unsigned 64-bit
  // number, whose largest value is about 1.8e19, so overflow must be refused rather than wrapped.
  const BadCommandLine cases[] = {
      {{"--bogus"}, "unknown option: --bogus"},
      {{"--headless", "play"}, "unknown option: play"},
      {{"--frames"}, "--frames needs a positive whole number"},
      {{"--frames", "0"}, "--frames needs a positive whole number"},
      {{"--frames", "-5"}, "--frames needs a positive whole number"},
      {{"--frames", "60x"}, "--frames needs a positive whole number"},
      {{"--frames", ""}, "--frames needs a positive whole number"},
      {{"--frames", "99999999999999999999"}, "--frames needs a positive whole number"},
      {{"--data-dir", data, "--frames", "ten"}, "--frames needs a positive whole number"},
      {{"--vsync"}, "--vsync needs on or off"},
      {{"--vsync", "yes"}, "--vsync needs on or off"},
      {{"--vsync", "--headless"}, "--vsync needs on or off"},
      {{"--fps"}, "--fps needs a whole number of frames a second from 1 to 1000, or 0 for no cap"},
      {{"--fps", "1001"}, "--fps needs a whole number of frames a second from 1 to 1000, or 0 for no cap"},
      {{"--fps", "-1"}, "--fps needs a whole number of frames a second from 1 to 1000, or 0 for no cap"},
      {{"--fps", "60.5"}, "--fps needs a whole number of frames a second from 1 to 1000, or 0 for no cap"},
      // In range, but a window that nothing paces.
      {{"--fps", "1000", "--headless"}, "--fps paces a player's window, so not --headless or --script"},
      {{"--script", data + ".txt", "--fps", "0"}, "--fps paces a player's window, so not --headless or --script"},
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--headless", "--screenshot", data + ".png"}, "--screenshot needs a window, so not --headless"},
      {{"--screenshot", data + ".png", "--frames", "1", "--headless"},
       "--screenshot needs a window, so not --headless"},
      {{"--headless", "--script", data + ".txt"}, "--script needs a window, so not --headless"},
      {{"--script", data + ".txt", "--frames", "1", "--headless"}, "--script needs a window, so not --headless"},
  };
  for (const BadCommandLine& c : cases) {
    const gptest::ProcessResult result = RunGame(c.arguments);
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: gustpanda"), std::string::npos) << result.err;
    // The reason and the usage go to the error stream, so a caller that reads the output gets
    // nothing.
    EXPECT_EQ(result.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(data));
  EXPECT_FALSE(std::filesystem::exists(data + ".png"));
}

// Makes the file `name` of `folder` something hostile.
using MakeFile = void (*)(const std::filesystem::path& file);

// Opening a pipe to read normally waits for a writer, and none ever comes here, so a game that
// simply opened it would hang. The ASSERT needs a function returning void and leaves only this
// helper.
void MakePipe(const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }
void MakeFolder(const std::filesystem::path& file) { std::filesystem::create_directory(file); }
// The target is never made, so the link itself exists while following it finds nothing.
void MakeLinkToNothing(const std::filesystem::path& file) {
  std::filesystem::create_symlink(file.parent_path() / "gone", file);
}

struct HostileInput {
  const char* what;
  // The game's option naming the file, or none for settings.json in the data folder.
  const char* option;
  // Null for a file with plain content, or for no file at all.
  MakeFile make;
  // Written to the file when `make` is null.
  std::string_view content;
  // A bad settings.json still lets the game run to a 0, while a bad script ends it with 1.
  int exitCode;
  // What the game says, on one line.
  const char* message;
};

// Each hostile file is refused at once (nothing waits on a pipe) with one clear line, and the
// stored profile is as it was.
TEST(GustpandaProcess, FilesThatAreNoUsableRegularFileAreRefusedWithOneLineAndTheProfileIsKept) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length of the text with the NUL byte; built from a plain literal, the
  // view would end at that byte. The "no script" case has {} for content, whose data() is null,
  // unlike that of "".
  const HostileInput cases[] = {
      {"settings.json a pipe", nullptr, MakePipe, "", 0, "settings.json is a named pipe, not a regular file."},
      {"settings.json a folder", nullptr, MakeFolder, "", 0, "settings.json is a folder, not a regular file."},
      {"settings.json a link to nothing", nullptr, MakeLinkToNothing, "", 0,
       "settings.json is a symbolic link to nothing."},
      {"settings.json with a NUL byte", nullptr, nullptr, "{}\0{\"TimePort\": 1}"sv, 0,
       "settings.json is not valid JSON (a NUL byte on line 1)"},
      {"the script a pipe", "--script", MakePipe, "", 1, "is a named pipe, not a regular file."},
      {"the script a folder", "--script", MakeFolder, "", 1, "is a folder, not a regular file."},
      {"no script", "--script", nullptr, {}, 1, "does not exist."},
      {"a script time of nan", "--script", nullptr, "0 seed 1\nnan quit\n", 1,
       "Play script line 2: expected SECONDS ACTION, got \"nan quit\""},
      {"a script line with control bytes", "--script", nullptr, "1 \x1b[2Jquit\n", 1,
       "Play script line 1: unknown action \\x1b[2Jquit"},
  };
  for (const HostileInput& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::TempFolder folder;
    platform::SqlitePreferences(folder / "prefs.sqlite").SetString("kept", "yes");
    const std::filesystem::path file = folder / (c.option ? "script.txt" : "settings.json");
    if (c.make) c.make(file);
    // Tests data() and not empty(), so that only a view without data leaves the file unmade.
    if (!c.make && c.content.data()) gptest::WriteFileBytes(file, c.content);
    std::vector<std::string> arguments{"--frames", "2", "--data-dir", folder.Path().string()};
    if (c.option) {
      // The script cases leave out --headless, because the two options together are refused as a
      // bad command line before the script matters.
      arguments.insert(arguments.end(), {c.option, file.string()});
    } else {
      arguments.push_back("--headless");
    }
    const gptest::ProcessResult result = RunGame(arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    const std::size_t at = result.err.find(c.message);
    ASSERT_NE(at, std::string::npos) << result.err;
    // The raw escape byte must not reach a terminal; the message shows it as the four characters
    // \x1b.
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << "control bytes are escaped";
    // Only a refused start is held to a single line: with exit code 0 the game plays on and may
    // log more.
    if (c.exitCode != 0) {
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_EQ(platform::SqlitePreferences(folder / "prefs.sqlite").GetString("kept"), "yes");
  }
}

TEST(GustpandaProcess, AnAssetsFolderThatIsNotThereIsOneLineNamingItAndAFailure) {
  const gptest::TempFolder folder;
  const std::string data = folder.Path().string();
  const std::vector<std::string> environment{"GUSTPANDA_ASSETS=" + data + "/gone", "HOME=" + data};
  // Both the game and its sim command must refuse the folder in the same way. The element at index
  // 1, "--headless" or "sim", names the case in a failure.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{Binary, "--headless", "--frames", "2", "--data-dir", data},
        std::vector<std::string>{Binary, "sim", "--runs", "1", "--bot", "idle", "--data-dir", data}}) {
    SCOPED_TRACE(arguments[1]);
    const gptest::ProcessResult result = gptest::RunProcess(arguments, {}, environment);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("The assets folder " + data + "/gone (GUSTPANDA_ASSETS) is not a folder that exists."),
              std::string::npos)
        << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  // The refusal has to come before the preferences are opened, so no database is left behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite"));
}

// A polite kill while the game starts (here once it has named its folders, before its
// preferences are open) closes it as a player would once the start is done.
TEST(GustpandaProcess, ATerminationDuringTheStartClosesTheGameAndKeepsTheProfile) {
  const gptest::TempFolder folder;
  platform::SqlitePreferences(folder / "prefs.sqlite").SetString("kept", "yes");
  // sh takes the arguments after its command text as $0 and $1, and the quotes keep a path with
  // spaces whole. exec puts the game in the shell's own process, so the signal reaches the game,
  // and 2>&1 sends its log to the stream that ReadLine reads.
  gptest::SpawnedProcess game(
      {"/bin/sh", "-c", "exec \"$0\" --headless --data-dir \"$1\" 2>&1", Binary, folder.Path().string()});
  // Ends at the awaited line, or when ReadLine has nothing more to give, so a game that never logs
  // it cannot hold the test for ever.
  for (std::optional<std::string> line = game.ReadLine(60000); line && !line->starts_with("[info] Assets in");
       line = game.ReadLine(60000)) {
  }
  game.Kill(SIGTERM);
  // A status of 0 means the game handled the signal and closed by itself.
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_EQ(platform::SqlitePreferences(folder / "prefs.sqlite").GetString("kept"), "yes");
}

}  // namespace
