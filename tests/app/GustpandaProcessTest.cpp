#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePreferences.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SpawnedProcess.h"
#include "tests/support/SqliteConnection.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string Binary = GP_BINARY_DIR "/gustpanda";

gptest::ProcessResult RunGame(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), Binary);
  return gptest::RunProcess(arguments);
}

int Errors(const std::string& log) {
  int errors = 0;
  for (std::size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1)) ++errors;
  return errors;
}

TEST(GustpandaProcess, HeadlessRunLeavesThePreferencesDatabase) {
  const gptest::TempFolder folder;
  const std::filesystem::path data = folder / "new" / "data";
  const gptest::ProcessResult result = RunGame({"--headless", "--frames", "60", "--data-dir", data.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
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
    sigemptyset(&blocked);
    sigaddset(&blocked, signal);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &blocked, &before), 0);
    gptest::SpawnedProcess game({Binary, "--headless", "--data-dir", folder.Path().string()});
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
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
  const std::string damaged = "best score 12, sound on\n";
  gptest::WriteFileBytes(folder / "prefs.sqlite", damaged);
  const gptest::ProcessResult result = RunGame({"--headless", "--frames", "60", "--data-dir", folder.Path().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("not a usable database"), std::string::npos) << result.err;

  std::vector<std::filesystem::path> setAside;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) setAside.push_back(entry.path());
  }
  ASSERT_EQ(setAside.size(), 1u);
  EXPECT_EQ(gptest::ReadFileBytes(setAside[0]), damaged);
  EXPECT_FALSE(platform::SqlitePreferences(folder / "prefs.sqlite").SetAside());
}

TEST(GustpandaProcess, ABrokenSettingsFileIsReportedAtTheStart) {
  const gptest::TempFolder folder;
  folder.Write("settings.json", R"({"TimePort": 1e400})");
  const gptest::ProcessResult result = RunGame({"--headless", "--frames", "1", "--data-dir", folder.Path().string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("settings.json holds a value that cannot be read; the defaults are used."),
            std::string::npos)
      << result.err;
}

TEST(GustpandaProcess, ASaveThatAnotherProcessBlocksIsReportedOnce) {
  const gptest::TempFolder folder;
  platform::SqlitePreferences(folder / "prefs.sqlite").SetString("kept", "yes");
  // A reader in the middle of a transaction lets the game start but not commit.
  gptest::SqliteConnection reader(folder / "prefs.sqlite");
  reader.Execute("BEGIN; SELECT count(*) FROM prefs");
  const gptest::ProcessResult result = RunGame({"--headless", "--frames", "1", "--data-dir", folder.Path().string()});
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
    const std::string before = c.stored ? gptest::ReadFileBytes(file) : "";
    std::vector<std::string> arguments{Binary, "--headless", "--frames", "30", "--data-dir", folder.Path().string()};
    std::optional<gptest::SqliteConnection> other;
    if (c.locked) {
      other.emplace(file);
      other->Execute("BEGIN EXCLUSIVE");
    } else {
      // Read-only to the game; root, who may write anyway, runs it as nobody.
      ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
      if (c.stored) {
        ASSERT_EQ(chmod(file.c_str(), 0666), 0);
      }
      if (geteuid() == 0) {
        arguments.insert(arguments.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
      }
    }
    const gptest::ProcessResult result = gptest::RunProcess(arguments);
    if (other) other->Execute("ROLLBACK");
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
  EXPECT_NE(help.out.find("--debug "), std::string::npos);

  const gptest::ProcessResult version = RunGame({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("gustpanda ")) << version.out;
  EXPECT_TRUE(version.out.size() > 10 && std::isdigit(static_cast<unsigned char>(version.out[10]))) << version.out;
}

struct ToolsCase {
  std::vector<std::string> options;
  const char* settings;
  // The line that says which tools are on, or none.
  const char* line;
};

TEST(GustpandaProcess, DebugOrTheSettingsSwitchTheToolsOnAndByDefaultTheyAreOff) {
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
  const std::string data = (folder / "data").string();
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
      {{"--data-dir"}, "--data-dir needs a folder"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--headless", "--screenshot", data + ".png"}, "--screenshot needs a window, so not --headless"},
      {{"--screenshot", data + ".png", "--frames", "1", "--headless"},
       "--screenshot needs a window, so not --headless"},
  };
  for (const BadCommandLine& c : cases) {
    const gptest::ProcessResult result = RunGame(c.arguments);
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: gustpanda"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(data));
  EXPECT_FALSE(std::filesystem::exists(data + ".png"));
}

}  // namespace
