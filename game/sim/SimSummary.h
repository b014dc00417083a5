#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/kinds/BallId.h"

namespace game {

// What a simulation of runs came to.
struct SimSummary {
  int runs = 0;
  std::string bot;
  std::uint64_t seed = 0;
  // One a run, in order.
  std::vector<int> scores;
  // The kinds unlocked, in order.
  std::vector<BallId> items;
  // Runs aborted at the run limit.
  int cappedRuns = 0;
  // Game time simulated, menus and result screens included, and the real time it took.
  double gameSeconds = 0;
  double wallSeconds = 0;
  // The sim was ended by a quit before its last run: `runs` and `scores` are the runs that
  // ended by then.
  bool interrupted = false;

  // 0 without runs.
  double MeanScore() const;
  int MaxScore() const;
  // One line: {"runs": 2, "bot": "idle", "seed": 7, "scores": [0, 1], "mean_score": 0.5,
  // "max_score": 1, "items": ["Tomato"], "capped_runs": 0, "game_seconds": 41.517,
  // "wall_seconds": 0.084}; an interrupted sim ends with "interrupted": true.
  std::string ToJson() const;
};

}  // namespace game
