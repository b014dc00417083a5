#pragma once

#include <vector>

namespace game {

// The drum hits of the music, synthesised once and mixed in wherever they are struck.
class DrumKit {
 public:
  DrumKit();

  // A sine that drops from 150 Hz to 45 Hz with a click on top.
  const std::vector<float>& Kick() const noexcept { return _kick; }
  // Noise in the upper mids over a short low tone.
  const std::vector<float>& Snare() const noexcept { return _snare; }
  // Three quick bursts of band-passed noise and a short tail.
  const std::vector<float>& Clap() const noexcept { return _clap; }
  // A tick of high noise.
  const std::vector<float>& Hat() const noexcept { return _hat; }
  // A long wash of high noise for the last beat of a tune.
  const std::vector<float>& Crash() const noexcept { return _crash; }

 private:
  std::vector<float> _kick;
  std::vector<float> _snare;
  std::vector<float> _clap;
  std::vector<float> _hat;
  std::vector<float> _crash;
};

}  // namespace game
