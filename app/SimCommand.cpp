/*
 * Plays runs of the game with a bot from the command line and prints their summary as JSON. Run
 * recognises the command, and Parse fills a SimCommandLine whose settings are passed on to
 * game::Simulation. The command line, the assets folder, the analytics file and the trace file are
 * checked in that order before the sim starts, so that a long sim is not begun in vain. The
 * settings hold only pointers to the trace and stats streams, which must therefore outlive the
 * sim. The summary is printed last, once the trace file has closed without an error.
 */
#include "app/SimCommand.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>

#include "app/WholeNumber.h"
#include "game/sim/Bot.h"
#include "game/sim/Simulation.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/localservices/LocalServices.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolder.h"

namespace app {
namespace {

constexpr int Failed = 1;
constexpr int BadCommandLine = 2;

// What Parse has read. The settings are filled option by option, so after an error they may be
// half done; Run checks `error` before it uses them.
struct SimCommandLine {
  game::SimSettings settings;
  bool help = false;
  // Only the name: Run opens the file and puts a pointer to its stream in the settings.
  std::optional<std::string> traceFile;
  std::optional<std::filesystem::path> dataDir;
  // Empty when the command line is valid; otherwise what is wrong with it.
  std::string error;
};

// The whole text must be a plain decimal such as "1.5". In fixed format "1e3" stops at the e and
// is refused. from_chars also accepts "inf" and "nan", which is why the result is tested for being
// finite. `seconds` may be changed even when this returns false.
bool ParseSeconds(const std::string& text, double& seconds) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
  return error == std::errc() && stop == end && std::isfinite(seconds) && seconds > 0;
}

// Game seconds above 0, separated by commas: "60,600,3600".
bool ParseMarks(const std::string& text, std::vector<double>& marks) {
  std::size_t start = 0;
  while (true) {
    // The last piece has no comma after it, so npos is brought down to the text's end. For
    // "60,600" the pieces are 0 to 2 and 3 to 6. An empty piece, as in "60,,5" or "60,", is
    // refused by ParseSeconds.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    double seconds = 0;
    if (!ParseSeconds(text.substr(start, comma - start), seconds)) return false;
    // Marks are added in the order given, without sorting, so a second --stats extends the list of
    // the first.
    marks.push_back(seconds);
    if (comma == text.size()) return true;
    start = comma + 1;
  }
}

// An exact match, capitals included. Checking here makes an unknown bot an error of the command
// line, before anything is set up.
bool IsBotName(const std::string& name) {
  return std::find(game::Bot::Names.begin(), game::Bot::Names.end(), name) != game::Bot::Names.end();
}

// The options after "sim", from `first` on.
SimCommandLine Parse(const std::vector<std::string>& arguments, std::size_t first) {
  SimCommandLine parsed;
  // Asking for help is answered whatever else the command line holds.
  parsed.help = std::any_of(arguments.begin() + static_cast<std::ptrdiff_t>(first), arguments.end(),
                            [](const std::string& option) { return option == "--help" || option == "-h"; });
  // `error` is still empty here, so "--runs x --help" gives the help and no complaint about x.
  if (parsed.help) return parsed;
  game::SimSettings& settings = parsed.settings;
  bool runsGiven = false, botGiven = false, seedGiven = false;
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Null when the option is the last argument, so each option with a value tests it before
    // reading it.
    const std::string* value = i + 1 < arguments.size() ? &arguments[i + 1] : nullptr;
    // Records the error and returns a copy of `parsed`, so that "return fail(...)" ends the parse
    // at the first mistake.
    const auto fail = [&parsed](std::string error) {
      parsed.error = std::move(error);
      return parsed;
    };
    if (option == "--continue") {
      settings.takeContinue = true;
      // This option has no value, so it must skip the step over one at the end of the loop.
      continue;
    }
    if (option == "--runs") {
      if (!value || !ParseWhole(*value, settings.runs) || settings.runs < 0) {
        return fail("--runs needs a whole number, 0 or more");
      }
      runsGiven = true;
    } else if (option == "--bot") {
      if (!value || !IsBotName(*value)) return fail("--bot needs idle, random or perfect");
      settings.bot = *value;
      botGiven = true;
    } else if (option == "--seed") {
      if (!value || !ParseWhole(*value, settings.seed)) return fail("--seed needs a whole number, 0 or more");
      seedGiven = true;
    } else if (option == "--run-limit") {
      if (!value || !ParseSeconds(*value, settings.runLimit))
        return fail("--run-limit needs a number of seconds above 0");
    } else if (option == "--trace") {
      if (!value || value->empty()) return fail("--trace needs a file name");
      parsed.traceFile = *value;
    } else if (option == "--stats") {
      if (!value || !ParseMarks(*value, settings.statsAt))
        return fail("--stats needs game seconds above 0, separated by commas");
    } else if (option == "--data-dir") {
      if (!value || value->empty()) return fail("--data-dir needs a folder");
      parsed.dataDir = *value;
    } else {
      return fail("unknown option: " + option);
    }
    // Steps over the value that the option above has just used.
    ++i;
  }
  // Looked for only after the walk, so a malformed option is reported first. With both missing,
  // only --runs is named.
  if (!runsGiven)
    parsed.error = "--runs is missing";
  else if (!botGiven)
    parsed.error = "--bot is missing";
  if (!seedGiven) {
    std::random_device device;
    // Joins two 32-bit draws into one 64-bit seed: 1 and 2 would give 0x100000002. The cast has to
    // come before the shift, as shifting a 32-bit number by 32 is undefined.
    settings.seed = (static_cast<std::uint64_t>(device()) << 32) | device();
  }
  return parsed;
}

// Makes the folder of `file` and opens the file for appending once, so that a folder that
// cannot take it is an error before the sim rather than events lost during it. What is wrong,
// or nothing.
std::optional<std::string> AppendFailure(const std::filesystem::path& file) {
  std::error_code error;
  // A folder that already exists is not an error. The error_code form hands a refusal back as a
  // value, so it can be returned as text.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return error.message();
  // Append mode makes a missing file but keeps the events of earlier sims. The temporary stream
  // closes again at once, having written nothing.
  if (!std::ofstream(file, std::ios::binary | std::ios::app)) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace

std::string SimCommand::Usage() {
  return "Usage: gustpanda sim --runs N --bot idle|random|perfect [--seed S] [--run-limit SECONDS] [--trace FILE]\n"
         "                     [--continue] [--data-dir DIR] [--stats SECONDS,...]\n"
         "\n"
         "Plays N runs of the game without a window, as fast as they compute, and prints a JSON summary.\n"
         "Ended by a signal (Ctrl-C, SIGTERM, SIGHUP), it prints the summary of the runs that ended by then,\n"
         "with \"interrupted\": true.\n"
         "\n"
         "  --runs N             the runs to play, 0 or more\n"
         "  --bot NAME           idle never dodges; random presses arrows at random moments; perfect\n"
         "                       dodges each object in its direction of flight, as fast as a human could\n"
         "  --seed S             replay the same sim: the same seed gives the same runs (default: a new one,\n"
         "                       shown in the summary)\n"
         "  --run-limit SECONDS  abort a run that lasts longer, counted in capped_runs (default: 1800)\n"
         "  --trace FILE         write every event of the runs to FILE, one JSON line each\n"
         "  --continue           take the continue offer of every lost run (a video that finishes at once)\n"
         "  --data-dir DIR       append the game's analytics events to DIR/analytics.jsonl (default: the\n"
         "                       folder sim in the game's data folder)\n"
         "  --stats SECONDS,...  when the game time reaches each of these seconds, and when the sim ends,\n"
         "                       print a line before the summary: stats t=GAME_SECONDS run=N pending=..\n"
         "                       max_pending=.. objects=.. max_objects=.. components=.. max_components=..\n"
         "                       rss_kb=.. max_rss_kb=.. (the pending tasks, the scene's objects and their\n"
         "                       components now and their maxima since the start; resident KiB now and\n"
         "                       at the peak)\n";
}

std::optional<int> SimCommand::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // The data folder may also come before the command: gustpanda --data-dir DIR sim ...
  const bool folderFirst = arguments.size() >= 3 && arguments[0] == "--data-dir";
  // Where the word "sim" must stand: for "--data-dir D sim --runs 1" that is 2, and the options
  // start at 3. Otherwise it is 0, and they start at 1.
  const std::size_t command = folderFirst ? 2 : 0;
  if (arguments.size() <= command || arguments[command] != "sim") return std::nullopt;
  SimCommandLine parsed = Parse(arguments, command + 1);
  // A --data-dir after "sim" wins over the one before it. The leading one must still not be empty,
  // even then.
  if (folderFirst && !parsed.dataDir) parsed.dataDir = arguments[1];
  if (folderFirst && arguments[1].empty()) parsed.error = "--data-dir needs a folder";
  if (!parsed.error.empty()) {
    err << "gustpanda sim: " << parsed.error << "\n\n" << Usage();
    return BadCommandLine;
  }
  if (parsed.help) {
    out << Usage();
    return 0;
  }
  // Comes before the analytics folder and the trace file are made, so a sim without its assets
  // leaves neither behind.
  try {
    platform::Resources::CheckAssetsFolder();
  } catch (const std::exception& error) {
    err << "gustpanda sim: " << error.what() << "\n";
    return Failed;
  }
  const std::filesystem::path dataFolder = parsed.dataDir.value_or(platform::DataFolder().Path() / "sim");
  parsed.settings.analytics = dataFolder / platform::LocalServices::AnalyticsFile;
  if (const std::optional<std::string> failure = AppendFailure(*parsed.settings.analytics)) {
    err << "gustpanda sim: cannot write the analytics file " << parsed.settings.analytics->string() << ": " << *failure
        << "\n";
    return Failed;
  }
  // Declared at this level because the settings keep a pointer to it until the sim has ended.
  std::ofstream trace;
  // Reads errno, so it must be called straight after the stream operation that failed, and only
  // when a trace file was named.
  const auto traceFailed = [&err, &parsed] {
    err << "gustpanda sim: cannot write the trace file " << *parsed.traceFile << ": " << std::strerror(errno) << "\n";
    return Failed;
  };
  if (parsed.traceFile) {
    // The trace starts empty for each sim, unlike the analytics file, which grows.
    trace.open(*parsed.traceFile, std::ios::binary | std::ios::trunc);
    if (!trace) return traceFailed();
    parsed.settings.trace = &trace;
  }
  // The stats lines go to the same stream as the summary, and come before it.
  if (!parsed.settings.statsAt.empty()) parsed.settings.stats = &out;
  // A signal to end stops the sim after its frame, and the summary of the runs so far is
  // still printed.
  platform::Application::QuitOnSignals();
  game::SimSummary summary;
  try {
    summary = game::Simulation::Run(parsed.settings);
  } catch (const std::exception& error) {
    err << "gustpanda sim: " << platform::DescribeException(error) << "\n";
    return Failed;
  }
  // The last counts of repeated messages, which would otherwise wait for a repeat to come.
  platform::Log::FlushRepeats();
  if (parsed.traceFile) {
    // Events may still be in the stream's buffer, so a full disk may show only when it is closed.
    // The stream also remembers earlier failed writes. Either way the command fails without
    // printing a summary.
    trace.close();
    if (!trace) return traceFailed();
  }
  out << summary.ToJson() << "\n";
  return 0;
}

}  // namespace app
