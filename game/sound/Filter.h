#pragma once

#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

namespace game {

// A state-variable filter: low-pass, band-pass and high-pass outputs of one input, with a
// cutoff that may move from sample to sample.
class Filter {
 public:
  struct Output {
    float low;
    float band;
    float high;
  };

  // `resonance` from 0.1 (sharp) to 2 (none).
  explicit Filter(float resonance = 1.4f) noexcept : _damping(resonance) {}

  void SetCutoff(float hertz) noexcept {
    // Stable up to about a sixth of the sample rate.
    const float limited = hertz < 7000.0f ? hertz : 7000.0f;
    _frequency = 2.0f * std::sin(std::numbers::pi_v<float> * limited / platform::AudioClip::DefaultSampleRate);
  }

  Output Next(float input) noexcept {
    _low += _frequency * _band;
    const float high = input - _low - _damping * _band;
    _band += _frequency * high;
    return {_low, _band, high};
  }

 private:
  float _damping;
  float _frequency = 0.1f;
  float _low = 0;
  float _band = 0;
};

}  // namespace game
