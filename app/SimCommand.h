#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

// gustpanda sim --runs N --bot idle|random|perfect [--seed S] [--run-limit SECONDS] [--trace FILE]
//               [--continue] [--data-dir DIR]
// plays N runs of the game headless with a bot (game::Simulation) and prints a JSON summary
// on `out`; --trace writes every event of the runs to FILE as JSON lines, and the game's
// analytics events are appended to analytics.jsonl in DIR (by default the folder "sim" in the
// game's data folder, apart from the player's own events). A malformed command
// line gives the usage on `err` and exit code 2; a trace file that cannot be written, or a sim
// that cannot run, a line on `err` and exit code 1.
class SimCommand {
 public:
  // The exit code when `arguments` (without the program name) are a sim command, else nothing.
  static std::optional<int> Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
  static std::string Usage();
};

}  // namespace app
