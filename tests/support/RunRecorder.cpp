/*
 * Turns the events of a run into short texts with their times, so that a test can compare them by
 * prefix. It listens from construction to destruction and uses the scene's event system and clock,
 * so the scene must outlive it.
 */
#include "tests/support/RunRecorder.h"

#include "common/runtime/EnumMembers.h"

namespace gptest {

RunRecorder::RunRecorder(platform::Scene& scene) : _events(scene.System<game::RunEvents>()), _clock(scene.Clock()) {
  _events.Listen(*this);
}

RunRecorder::~RunRecorder() { _events.Forget(*this); }

std::vector<std::string> RunRecorder::Texts(const std::string& prefix) const {
  std::vector<std::string> texts;
  for (const Entry& entry : _entries) {
    if (entry.text.starts_with(prefix)) texts.push_back(entry.text);
  }
  return texts;
}

// Walks the same entries in the same order as Texts, so for one prefix the two results match index
// by index.
std::vector<float> RunRecorder::Times(const std::string& prefix) const {
  std::vector<float> times;
  for (const Entry& entry : _entries) {
    if (entry.text.starts_with(prefix)) times.push_back(entry.time);
  }
  return times;
}

void RunRecorder::OnWind(int side, bool silent) { Note("wind " + std::to_string(side) + (silent ? " silent" : "")); }

void RunRecorder::OnThrow(game::BallId kind, int side, bool followup, int progress) {
  const std::string what = common::EnumName(kind) + " " + std::to_string(side);
  // For side 1 and progress 3 this gives "throw <kind> 1 #3", or "followup <kind> 1" without the
  // progress; the prefix "throw " therefore leaves followups out.
  Note(followup ? "followup " + what : "throw " + what + " #" + std::to_string(progress));
}

void RunRecorder::OnDodge(game::BallId kind, int score) {
  Note("dodge " + common::EnumName(kind) + " " + std::to_string(score));
}

void RunRecorder::OnHit(game::BallId kind, int hearts) {
  Note("hit " + common::EnumName(kind) + " " + std::to_string(hearts));
}

void RunRecorder::OnFall(game::BallId kind) { Note("fall " + common::EnumName(kind)); }

}  // namespace gptest
