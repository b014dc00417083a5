/*
 * Taps left or right at random, each press a random pause after the last; a negative _nextPress
 * means that none is scheduled yet.
 */
#include "game/sim/RandomBot.h"

namespace game {

// The shift leaves 53 bits of a 64-bit draw, which a double holds exactly, so the result runs from
// 0 to 1 inclusive.
double RandomBot::Fraction() { return static_cast<double>(_random() >> 11) / static_cast<double>((1ULL << 53) - 1); }

void RandomBot::Frame(const RunView& view, platform::ScriptedInput& input) {
  const double now = view.clock.TimeAsDouble();
  const auto pause = [this] { return ShortestPause + (LongestPause - ShortestPause) * Fraction(); };
  if (_nextPress < 0) _nextPress = now + pause();
  if (now < _nextPress) return;
  input.Tap((_random() & 1) != 0 ? platform::KeyCode::RightArrow : platform::KeyCode::LeftArrow);
  _nextPress = now + pause();
}

}  // namespace game
