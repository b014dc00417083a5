/*
 * Runs the game's sim command as a child process and checks what it promises to a script: exit
 * codes, messages, the summary line, the stats lines, the trace and the analytics file. Most tests
 * go through Sim, which waits for the program to end and hands back its output; the signal test
 * uses SpawnedProcess instead, since it has to act while the sim is running. Counts and times that
 * depend on play are compared between outputs of the same run, not with fixed numbers. Temporary
 * folders keep the analytics away from the player's own data.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/Occurrences.h"
#include "tests/support/SpawnedProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using gptest::Occurrences;

const std::string Binary = GP_BINARY_DIR "/gustpanda";

// Takes the arguments by value because it puts the program and "sim" in front of them: {"--runs",
// "2"} becomes gustpanda sim --runs 2.
gptest::ProcessResult Sim(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {Binary, "sim"});
  return gptest::RunProcess(arguments);
}

TEST(SimCommand, BadArgumentsPrintTheUsageAndExitWithTwo) {
  struct Case {
    std::vector<std::string> arguments;
    const char* reason;
  };
  // The values cover different ways to fail: 2x starts with a number but does not end there,
  // 99999999999 does not fit in 32 bits, 1e999 is too large for a double, and nan is not above 0.
  // In the lists, "60," and "60,,600" have an empty part. An option without its value gives the
  // same reason as one with a wrong value.
  const Case cases[] = {
      {{"--runs", "2", "--bot", "clever"}, "--bot needs idle, random or perfect"},
      {{"--runs", "2", "--bot"}, "--bot needs idle, random or perfect"},
      {{"--runs", "-1", "--bot", "idle"}, "--runs needs a whole number, 0 or more"},
      {{"--runs", "two", "--bot", "idle"}, "--runs needs a whole number, 0 or more"},
      {{"--runs", "2x", "--bot", "idle"}, "--runs needs a whole number, 0 or more"},
      {{"--runs", "99999999999", "--bot", "idle"}, "--runs needs a whole number, 0 or more"},
      {{"--bot", "idle"}, "--runs is missing"},
      {{"--runs", "2"}, "--bot is missing"},
      {{"--runs", "2", "--bot", "idle", "--seed", "-3"}, "--seed needs a whole number, 0 or more"},
      {{"--runs", "2", "--bot", "idle", "--run-limit", "0"}, "--run-limit needs a number of seconds above 0"},
      {{"--runs", "2", "--bot", "idle", "--run-limit", "nan"}, "--run-limit needs a number of seconds above 0"},
      {{"--runs", "2", "--bot", "idle", "--run-limit", "1e999"}, "--run-limit needs a number of seconds above 0"},
      {{"--runs", "2", "--bot", "idle", "--trace"}, "--trace needs a file name"},
      {{"--runs", "2", "--bot", "idle", "--data-dir"}, "--data-dir needs a folder"},
      {{"--runs", "2", "--bot", "idle", "--data-dir", ""}, "--data-dir needs a folder"},
      {{"--runs", "2", "--bot", "idle", "--stats"}, "--stats needs game seconds above 0, separated by commas"},
      {{"--runs", "2", "--bot", "idle", "--stats", "60,"}, "--stats needs game seconds above 0, separated by commas"},
      {{"--runs", "2", "--bot", "idle", "--stats", "60,,600"},
       "--stats needs game seconds above 0, separated by commas"},
      {{"--runs", "2", "--bot", "idle", "--stats", "60,0"}, "--stats needs game seconds above 0, separated by commas"},
      {{"--runs", "2", "--bot", "idle", "--continue-not-yet"}, "unknown option: --continue-not-yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const gptest::ProcessResult result = Sim(c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage: gustpanda sim --runs N --bot"), std::string::npos) << result.err;
    // The complaint goes to the error stream alone, so a program that reads the summary from the
    // output gets nothing to misread.
    EXPECT_EQ(result.out, "");
  }
}

TEST(SimCommand, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
  const gptest::TempFolder folder;
  // A folder where the trace should be, a file where the data folder should be: neither
  // writable, not even for root.
  const std::string trace = folder.Path().string();
  // An empty regular file: no folder of that name can be made, and so no analytics.jsonl inside
  // it.
  const std::string data = folder.Write("data", "").string();
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // The first case names a data folder that can be made, so the trace is the one thing that can
  // fail; the second asks for no trace at all.
  const Case cases[] = {
      {{"--trace", trace, "--data-dir", (folder / "ok").string()}, "cannot write the trace file " + trace},
      {{"--data-dir", data}, "cannot write the analytics file " + data + "/analytics.jsonl"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments{"--runs", "1", "--bot", "idle"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const gptest::ProcessResult result = Sim(arguments);
    // The arguments are well formed here, so the code is 1 and not the 2 of a usage error.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

// One JSON object on one line with every field in order, and the same seed giving the same
// trace in another process, byte for byte; another seed gives another one.
TEST(SimCommand, PrintsTheSummaryAndReplaysASeedByteForByte) {
  const gptest::TempFolder folder;
  // The runs write separate traces but share one data folder; its analytics are not compared.
  const auto run = [&](const std::string& seed, const std::string& file) {
    return Sim({"--runs", "2", "--bot", "random", "--seed", seed, "--trace", (folder / file).string(), "--data-dir",
                folder.Path().string()});
  };
  const gptest::ProcessResult first = run("9", "first.jsonl");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // A pattern and not a fixed text, because scores depend on play and wall_seconds on the machine.
  // Groups 1 and 2 are the two scores and group 3 the highest; the items may be none, one or two.
  static const std::regex summary(
      R"re(^\{"runs": 2, "bot": "random", "seed": 9, "scores": \[([0-9]+), ([0-9]+)\], "mean_score": [0-9]+\.[0-9]{3}, )re"
      R"re("max_score": ([0-9]+), "items": \[("[A-Za-z]+"(, "[A-Za-z]+")?)?\], "capped_runs": 0, )re"
      R"re("game_seconds": [0-9]+\.[0-9]{3}, "wall_seconds": [0-9]+\.[0-9]{3}\}\n$)re");
  std::smatch fields;
  ASSERT_TRUE(std::regex_match(first.out, fields, summary)) << first.out;
  EXPECT_EQ(std::stoi(fields[3]), std::max(std::stoi(fields[1]), std::stoi(fields[2])));

  ASSERT_EQ(run("9", "again.jsonl").exitCode, 0);
  ASSERT_EQ(run("10", "other.jsonl").exitCode, 0);
  // Read once as the reference: the trace of the same seed must equal it and that of the other
  // seed must not.
  const std::string trace = folder.ReadText("first.jsonl");
  EXPECT_TRUE(trace.starts_with(R"({"run": 1, "t": 0.000, "ev": "play"})"
                                "\n"))
      << trace.substr(0, 80);
  EXPECT_EQ(folder.ReadText("again.jsonl"), trace);
  EXPECT_NE(folder.ReadText("other.jsonl"), trace);
}

// The soak figures come as one line at each mark the game time reaches and one at the end, all
// before the summary, which stays the last line.
TEST(SimCommand, PrintsTheStatsLinesBeforeTheSummary) {
  const gptest::TempFolder folder;
  // The marks are out of order on purpose, and three idle runs never reach the last one. The
  // output must have a line for 5, then one for 20, then the one at the end.
  const gptest::ProcessResult result = Sim(
      {"--runs", "3", "--bot", "idle", "--seed", "2", "--stats", "20,5,1000000", "--data-dir", folder.Path().string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // A dot does not match a newline here, so every .* stays within its line, and matching the whole
  // output leaves room for exactly three stats lines and the summary. The decimals are left open
  // because a frame need not fall exactly on its mark.
  static const std::regex output(
      R"re(^stats t=5\.[0-9]{3} run=1 pending=[0-9]+ max_pending=[0-9]+ .* max_rss_kb=[0-9]+\n)re"
      R"re(stats t=20\.[0-9]{3} run=[12] pending=.*\n)re"
      R"re(stats t=([0-9]+\.[0-9]{3}) run=3 pending=.*\n)re"
      R"re(\{"runs": 3, .*"game_seconds": ([0-9]+\.[0-9]{3}), .*\}\n$)re");
  std::smatch fields;
  ASSERT_TRUE(std::regex_match(result.out, fields, output)) << result.out;
  // Group 1 is the time in the last stats line, group 2 the summary's game_seconds.
  EXPECT_EQ(fields[1], fields[2]) << "the last line is the end's";
}

// Every lost run is continued once through the offer, and the game's analytics land in the
// sim's data folder: one "Play" for each play of the trace, one "Score" for each stop, one
// "AdWatch" for each continue, one "ItemUnlocked" for each item of the summary, and nothing
// else.
TEST(SimCommand, ContinuesEachLostRunOnceAndWritesTheAnalyticsOfItsEvents) {
  const gptest::TempFolder folder;
  const std::string trace = (folder / "trace.jsonl").string();
  const gptest::ProcessResult result = Sim({"--runs", "6", "--bot", "random", "--seed", "4", "--continue", "--data-dir",
                                            (folder / "data").string(), "--trace", trace});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string events = folder.ReadText("trace.jsonl");
  const std::string analytics = gptest::ReadFileBytes(folder / "data" / "analytics.jsonl");
  std::smatch items;
  ASSERT_TRUE(std::regex_search(result.out, items, std::regex(R"("items": \[([^\]]*)\])"))) << result.out;
  // Each item name stands between two quotes, so "Hammer", "Bread" has four quotes and counts as
  // two items.
  const int unlocked = Occurrences(items[1].str(), "\"") / 2;

  EXPECT_EQ(Occurrences(events, R"("ev": "play")"), 6);
  EXPECT_EQ(Occurrences(events, R"("ev": "continue")"), 6);
  // A run stops, is continued once and stops again, which makes two stops for each of the six
  // runs.
  EXPECT_EQ(Occurrences(events, R"("ev": "stop")"), 12);
  // With no item unlocked the comparison of the ItemUnlocked events below would be 0 with 0 and
  // prove nothing, so the seed has to give at least one. A change to the game's play may call for
  // another seed.
  EXPECT_GE(unlocked, 1);
  EXPECT_EQ(Occurrences(analytics, R"("name":"Play")"), Occurrences(events, R"("ev": "play")"));
  EXPECT_EQ(Occurrences(analytics, R"("name":"Score")"), Occurrences(events, R"("ev": "stop")"));
  EXPECT_EQ(Occurrences(analytics, R"("name":"AdWatch")"), Occurrences(events, R"("ev": "continue")"));
  EXPECT_EQ(Occurrences(analytics, R"("name":"ItemUnlocked")"), unlocked);
  // Each event takes one line, so the line count shows that no other events were written: with two
  // items it would be 26.
  EXPECT_EQ(Occurrences(analytics, "\n"), 6 + 12 + 6 + unlocked) << analytics;
}

// Without a data folder the sim's analytics go to the folder "sim" in the game's data folder,
// apart from the player's own events.
TEST(SimCommand, KeepsItsAnalyticsApartFromThePlayersByDefault) {
  const gptest::TempFolder folder;
  // XDG_DATA_HOME moves the default data folder into the temporary one, so the test can look there
  // and leaves the user's real folder alone.
  const gptest::ProcessResult result =
      gptest::RunProcess({Binary, "sim", "--runs", "1", "--bot", "idle"}, {},
                         std::vector<std::string>{"XDG_DATA_HOME=" + folder.Path().string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(folder.ReadText("gustpanda/sim/analytics.jsonl").starts_with(R"({"time":)"));
  EXPECT_FALSE(std::filesystem::exists(folder / "gustpanda" / "analytics.jsonl"));
}

// The data folder may come before the command, as for profile; help is shown whatever follows.
TEST(SimCommand, TakesTheDataFolderBeforeTheCommandAndShowsTheHelpWhateverFollows) {
  const gptest::TempFolder folder;
  const gptest::ProcessResult result =
      gptest::RunProcess({Binary, "--data-dir", folder.Path().string(), "sim", "--runs", "1", "--bot", "idle"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(folder.ReadText("analytics.jsonl").starts_with(R"({"time":)"));
  // An empty folder name is refused before the command just as it is after it.
  EXPECT_EQ(gptest::RunProcess({Binary, "--data-dir", "", "sim", "--runs", "1", "--bot", "idle"}).exitCode, 2);

  // The other arguments would each be an error on their own; a request for help before or after
  // them must win, with exit code 0 and the usage on the normal output.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help", "--runs", "-1"}, {"--runs", "-1", "-h"}, {"--bogus", "--help"}}) {
    const gptest::ProcessResult help = Sim(arguments);
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_TRUE(help.out.starts_with("Usage: gustpanda sim")) << help.out;
  }
}

// A signal to end stops a long sim after its frame: the stats of the end, then the summary of
// the runs that ended by then, marked as interrupted, and a clean exit.
TEST(SimCommand, ASignalEndsTheSimWithTheSummaryOfTheRunsSoFar) {
  const gptest::TempFolder folder;
  // A million runs are far more than can end before the signal, and the mark at 300 game seconds
  // gives a line to wait for.
  gptest::SpawnedProcess sim({Binary, "sim", "--runs", "1000000", "--bot", "idle", "--seed", "3", "--stats", "300",
                              "--data-dir", folder.Path().string()});
  // Waiting for this line makes sure that the sim is well under way before the signal is sent.
  const std::optional<std::string> mark = sim.ReadLine(60000);
  std::smatch fields;
  static const std::regex stats(R"re(^stats t=300\.[0-9]{3} run=([0-9]+) .*)re");
  ASSERT_TRUE(mark && std::regex_match(*mark, fields, stats)) << mark.value_or("no line");
  // Taken out now because fields is filled again below. A match refers to the text it was made
  // from, so mark and lines have to outlive their use.
  const int runsAtTheMark = std::stoi(fields[1]);
  ASSERT_GE(runsAtTheMark, 3);
  sim.Kill(SIGTERM);
  std::vector<std::string> lines;
  while (const std::optional<std::string> line = sim.ReadLine(60000)) lines.push_back(*line);
  // The output is read to its end first, so the child cannot block on a full pipe while the test
  // waits for it.
  EXPECT_EQ(sim.Wait(), 0);
  // The mark's own line was read above, which leaves the stats of the end and the summary.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("stats t=")) << lines[0];
  static const std::regex summary(
      R"re(^\{"runs": ([0-9]+), "bot": "idle", "seed": 3, "scores": \[([0-9, ]*)\], .*, "interrupted": true\}$)re");
  ASSERT_TRUE(std::regex_match(lines[1], fields, summary)) << lines[1];
  const int runs = std::stoi(fields[1]);
  // The run named at the mark was still being played: with run=5 there, at least four had ended.
  EXPECT_GE(runs, runsAtTheMark - 1) << "the runs that ended by the mark at least";
  EXPECT_LT(runs, 1000000);
  // A list such as "3, 7, 2" has two commas for three scores. An empty list would count as one,
  // but the check on the mark above means that at least two runs have ended.
  EXPECT_EQ(Occurrences(fields[2].str(), ",") + 1, runs) << "one score for each run that ended";
}

}  // namespace
