#pragma once

#include <vector>

#include "game/run/Panda.h"
#include "game/run/RunEvents.h"
#include "platform/time/GameClock.h"

namespace game {

// Keeps count of simulated runs as it hears their events: which run is on and since when,
// whether the panda still plays, and how each run ended. It listens to `events` while it
// lives.
class RunTally final : public RunListener {
 public:
  RunTally(RunEvents& events, const platform::GameClock& clock, const Panda& panda);
  ~RunTally() override;
  RunTally(const RunTally&) = delete;
  RunTally& operator=(const RunTally&) = delete;

  // The run on now or last, from 1; 0 before the first Play.
  int Run() const noexcept { return static_cast<int>(_scores.size()); }
  // Game seconds since that run's Play.
  double RunSeconds() const noexcept { return _clock.TimeAsDouble() - _runStart; }
  // A run is on and the panda has not fallen.
  bool InPlay() const noexcept { return Run() > 0 && !_fallen && !_ended; }
  // The run has been stopped or aborted (a continue takes it up again).
  bool Ended() const noexcept { return _ended; }
  // Each run's score: the one of its last stop, or the panda's when it was aborted.
  const std::vector<int>& Scores() const noexcept { return _scores; }
  // Runs that ended by an abort.
  int AbortedRuns() const noexcept { return _aborted; }

  void OnPlay() override;
  void OnContinue() override;
  void OnFall(BallId kind) override;
  void OnStop(int score, bool continued) override;
  void OnAbort() override;

 private:
  RunEvents& _events;
  const platform::GameClock& _clock;
  const Panda& _panda;
  double _runStart = 0;
  bool _fallen = false;
  bool _ended = false;
  std::vector<int> _scores;
  int _aborted = 0;
};

}  // namespace game
