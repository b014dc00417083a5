#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace game {

// Floating-point samples that notes and hits are added into, then made a clip.
class MixBuffer {
 public:
  static constexpr int SampleRate = platform::AudioClip::DefaultSampleRate;

  explicit MixBuffer(double seconds);

  // How many samples a buffer of `seconds` holds.
  static std::size_t SamplesFor(double seconds) noexcept;

  // The factor that, applied once a sample, shrinks a level to 1/e in `seconds`.
  static float Decay(float seconds) { return std::exp(-1.0f / (seconds * SampleRate)); }

  std::vector<float>& Samples() noexcept { return _samples; }
  std::size_t Size() const noexcept { return _samples.size(); }
  // The sample at `seconds`, clamped to the buffer.
  std::size_t IndexAt(double seconds) const noexcept;

  // Adds `sound` from `seconds` on, times `gain`; what does not fit is cut off.
  void Add(const std::vector<float>& sound, double seconds, float gain);

  // Fades the last `seconds` out to silence, so that a sound cut off while it still rings
  // does not click.
  static void FadeOut(std::vector<float>& samples, double seconds);
  void FadeOut(double seconds) { FadeOut(_samples, seconds); }

  // The mix scaled so that its loudest sample is `peak` (below 1, full scale), as 16-bit samples.
  platform::AudioClipRef ToClip(std::string name, float peak) const;

 private:
  std::vector<float> _samples;
};

}  // namespace game
