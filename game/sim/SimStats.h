#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/core/Scene.h"

namespace game {

// Watches a sim's scene for a soak. After every frame it counts the pending tasks, the scene's
// objects and their components and keeps the largest counts; when the game time reaches one
// of the marks, and once more when the sim ends, it writes one line of them with the resident
// memory now and at its peak (in KiB), the maxima since the sim began:
//
//   stats t=60.000 run=4 pending=2 max_pending=5 objects=160 max_objects=171 components=598
//   max_components=630 rss_kb=30124 max_rss_kb=30300            (one line)
//
//   game::SimStats stats(scene, {60, 600, 3600}, std::cout);
//   stats.AfterFrame(run);   // after every frame
//   stats.End(run);          // after the last one
class SimStats {
 public:
  // The marks are game seconds, in any order; repeats count once.
  SimStats(const platform::Scene& scene, std::vector<double> marks, std::ostream& out);

  // `run` is the run on now or last (RunTally::Run).
  void AfterFrame(int run);
  void End(int run);

 private:
  struct Counts {
    std::size_t pending = 0;
    std::size_t objects = 0;
    std::size_t components = 0;
  };

  Counts Now() const;
  void Write(const Counts& now, int run);

  const platform::Scene& _scene;
  std::vector<double> _marks;
  std::size_t _nextMark = 0;
  std::ostream& _out;
  Counts _max;
  std::int64_t _maxResident = 0;
};

}  // namespace game
