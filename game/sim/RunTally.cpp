/*
 * Turns run events into scores and flags. OnPlay adds a score of 0 that OnStop or OnAbort
 * overwrites, so a continued run keeps its single entry and its start time.
 */
#include "game/sim/RunTally.h"

namespace game {

RunTally::RunTally(RunEvents& events, const platform::GameClock& clock, const Panda& panda)
    : _events(events), _clock(clock), _panda(panda) {
  _events.Listen(*this);
}

RunTally::~RunTally() { _events.Forget(*this); }

void RunTally::OnPlay() {
  _scores.push_back(0);
  _runStart = _clock.TimeAsDouble();
  _fallen = false;
  _ended = false;
}

void RunTally::OnContinue() {
  _fallen = false;
  _ended = false;
}

void RunTally::OnFall(BallId /*kind*/) { _fallen = true; }

void RunTally::OnStop(int score, bool /*continued*/) {
  // Without a run the list is empty, and back() on it would be undefined.
  if (Run() > 0) _scores.back() = score;
  _ended = true;
}

void RunTally::OnAbort() {
  if (Run() > 0) _scores.back() = _panda.Score();
  _ended = true;
  ++_aborted;
}

}  // namespace game
