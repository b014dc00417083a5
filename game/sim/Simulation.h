#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/sim/SimSummary.h"

namespace game {

struct SimSettings {
  int runs = 1;
  // One of Bot::Names.
  std::string bot = "idle";
  // Replays everything random: the kinds drawn, the sides, delays and lifts, the bot's choices.
  std::uint64_t seed = 0;
  // Game seconds after its Play at which a run still on is aborted.
  double runLimit = 1800;
  // Where the events go as JSON lines (see TraceWriter); none without.
  std::ostream* trace = nullptr;
  // The bot takes the continue offer of every lost run, with a video that is always ready and
  // finishes at once; else no video is ever ready and a run ends at its first loss.
  bool takeContinue = false;
  // The file the game's analytics events are appended to as JSON lines (JsonLinesAnalytics);
  // without, they are dropped.
  std::optional<std::filesystem::path> analytics;
  // Where a line of soak figures goes (see SimStats) at each of `statsAt` (game seconds) and
  // when the sim ends; none without.
  std::ostream* stats = nullptr;
  std::vector<double> statsAt;
};

// Plays runs of the real game on the headless backend, in frames of exactly 1/60 s as fast as
// they compute, with a bot at the arrow keys and the screens gone through with the pointer
// (ScreenPilot): play, the run until it is lost, the continue offer when taken, the result,
// back to the menu, the next play. The sim ends back at the menu after the last run. It keeps
// the player's stored profile out of it: the preferences are held in memory and start empty,
// so `items` lists what this sim unlocked. A quit asked for meanwhile (Application::Quit, as
// a signal asks once Application::QuitOnSignals is on) ends the sim after the frame, with a
// summary of the runs that ended by then.
//
//   game::SimSettings settings;
//   settings.runs = 10;
//   settings.bot = "perfect";
//   std::cout << game::Simulation::Run(settings).ToJson() << "\n";
class Simulation {
 public:
  // Game seconds between two runs after which the screens are taken to be stuck.
  static constexpr double MaxSecondsBetweenRuns = 60;

  // Throws ArgumentException for an unknown bot, platform::Exception when the scene lacks a
  // button the screens need or they lead to no next run.
  static SimSummary Run(const SimSettings& settings);
};

}  // namespace game
