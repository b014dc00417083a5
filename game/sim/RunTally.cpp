/*
 * Each event updates the tally's own record before it is forwarded, so the next observer already
 * reads the new run number and start time.
 */
#include "game/sim/RunTally.h"

namespace game {

RunTally::RunTally(const platform::GameClock& clock, const Panda& panda)
    : _clock(clock), _panda(panda), _previous(RunObserver::Install(this)) {}

RunTally::~RunTally() { RunObserver::Install(_previous); }

void RunTally::OnPlay() {
  _scores.push_back(0);
  _runStart = _clock.TimeAsDouble();
  _fallen = false;
  _ended = false;
  _next->OnPlay();
}

void RunTally::OnContinue() {
  _fallen = false;
  _ended = false;
  _next->OnContinue();
}

void RunTally::OnFall(BallId kind) {
  _fallen = true;
  _next->OnFall(kind);
}

void RunTally::OnStop(int score) {
  // Before the first Play there is no entry to overwrite, and back() on an empty vector is
  // undefined.
  if (Run() > 0) _scores.back() = score;
  _ended = true;
  _next->OnStop(score);
}

void RunTally::OnAbort() {
  if (Run() > 0) _scores.back() = _panda.Score();
  _ended = true;
  ++_aborted;
  _next->OnAbort();
}

}  // namespace game
