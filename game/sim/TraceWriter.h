#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "game/run/RunEvents.h"
#include "game/sim/RunTally.h"

namespace game {

// Writes every event of simulated runs as one JSON line, with the run's number and the game
// seconds since its Play to the millisecond, for instance
//   {"run": 1, "t": 3.500, "ev": "throw", "kind": "Tomato", "side": 0, "followup": false, "progress": 0}
// The events: play, continue, wind (side, silent), throw (kind, side, followup, and progress,
// the objects drawn before it in the run, for a drawn one), dodge (kind, score), hit (kind,
// hearts), fall (kind), stop (score), abort. It listens to `events` while it lives, after the
// tally that numbers the runs.
class TraceWriter final : public RunListener {
 public:
  TraceWriter(RunEvents& events, const RunTally& tally, std::ostream& out);
  ~TraceWriter() override;
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  void OnPlay() override { Write("play", ""); }
  void OnContinue() override { Write("continue", ""); }
  void OnWind(int side, bool silent) override;
  void OnThrow(BallId kind, int side, bool followup, int progress) override;
  void OnDodge(BallId kind, int score) override;
  void OnHit(BallId kind, int hearts) override;
  void OnFall(BallId kind) override;
  void OnStop(int score, bool continued) override;
  void OnAbort() override { Write("abort", ""); }

 private:
  // One line: the run, the time, the event's name, then `fields` (each led by ", ").
  void Write(std::string_view event, std::string_view fields);

  RunEvents& _events;
  const RunTally& _tally;
  std::ostream& _out;
  std::string _line;
};

}  // namespace game
