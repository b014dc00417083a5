#pragma once

#include <cstdint>
#include <random>

#include "game/sim/Bot.h"

namespace game {

// Presses a random arrow at random moments, blind to what flies: a pause of 0.1 to 1.5 s
// between two presses, left or right with even odds.
class RandomBot final : public Bot {
 public:
  static constexpr double ShortestPause = 0.1;
  static constexpr double LongestPause = 1.5;

  explicit RandomBot(std::uint64_t seed) : _random(seed) {}

  void NewRun() override { _nextPress = -1; }
  void Frame(const RunView& view, platform::ScriptedInput& input) override;

 private:
  // A number in 0 ... 1; our own mapping, so that a seed replays with any standard library.
  double Fraction();

  std::mt19937_64 _random;
  // Game time of the next press; below 0 until the first frame of a run has chosen it.
  double _nextPress = -1;
};

}  // namespace game
