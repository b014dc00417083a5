#pragma once

#include <string>
#include <vector>

#include "game/run/RunEvents.h"
#include "platform/core/Scene.h"
#include "platform/time/GameClock.h"

namespace gptest {

// Writes down the run's events with the game time they happened at, listening to the scene's
// RunEvents while it lives:
//   "play", "continue", "wind 0", "wind 1 silent", "throw Tomato 0 #5" (drawn after 5 others),
//   "followup Boomerang 1", "dodge Tomato 3", "hit Rugby 1", "fall Tomato", "stop 3", "abort".
class RunRecorder final : public game::RunListener {
 public:
  struct Entry {
    float time;
    std::string text;
  };

  explicit RunRecorder(platform::Scene& scene);
  ~RunRecorder() override;
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  const std::vector<Entry>& Entries() const noexcept { return _entries; }
  // The texts in order; those that begin with `prefix` only, when given.
  std::vector<std::string> Texts(const std::string& prefix = "") const;
  // The times of the entries that begin with `prefix`.
  std::vector<float> Times(const std::string& prefix) const;
  int Count(const std::string& prefix) const { return static_cast<int>(Times(prefix).size()); }
  void Clear() { _entries.clear(); }

  void OnPlay() override { Note("play"); }
  void OnContinue() override { Note("continue"); }
  void OnWind(int side, bool silent) override;
  void OnThrow(game::BallId kind, int side, bool followup, int progress) override;
  void OnDodge(game::BallId kind, int score) override;
  void OnHit(game::BallId kind, int hearts) override;
  void OnFall(game::BallId kind) override;
  void OnStop(int score, bool /*continued*/) override { Note("stop " + std::to_string(score)); }
  void OnAbort() override { Note("abort"); }

 private:
  void Note(std::string text) { _entries.push_back({_clock.Time(), std::move(text)}); }

  game::RunEvents& _events;
  const platform::GameClock& _clock;
  std::vector<Entry> _entries;
};

}  // namespace gptest
