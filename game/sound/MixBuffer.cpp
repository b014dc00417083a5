/*
 * Collects sounds in one float buffer and turns the sum into a 16-bit clip. Sums may go beyond
 * full scale while mixing, because ToClip measures the loudest sample and scales everything at the
 * end.
 */
#include "game/sound/MixBuffer.h"

#include <algorithm>
#include <cmath>

namespace game {

MixBuffer::MixBuffer(double seconds) : _samples(SamplesFor(seconds)) {}

// Truncates to whole samples; negative times give none. GameSounds sizes its placeholder clips
// with this too, so they match the rendered tunes.
std::size_t MixBuffer::SamplesFor(double seconds) noexcept {
  return static_cast<std::size_t>(std::max(seconds, 0.0) * SampleRate);
}

// May return the buffer's size, one past the last sample.
std::size_t MixBuffer::IndexAt(double seconds) const noexcept {
  const double index = std::round(seconds * SampleRate);
  if (index <= 0) return 0;
  return std::min(static_cast<std::size_t>(index), _samples.size());
}

void MixBuffer::Add(const std::vector<float>& sound, double seconds, float gain) {
  const std::size_t start = IndexAt(seconds);
  // IndexAt never exceeds the size, so this cannot wrap; a sound starting at the end adds nothing.
  const std::size_t count = std::min(sound.size(), _samples.size() - start);
  // The two never overlap; saying so lets the compiler vectorise the loop.
  float* __restrict out = _samples.data() + start;
  const float* __restrict in = sound.data();
  for (std::size_t i = 0; i < count; ++i) out[i] += in[i] * gain;
}

void MixBuffer::FadeOut(std::vector<float>& samples, double seconds) {
  const std::size_t length = std::min(samples.size(), static_cast<std::size_t>(seconds * SampleRate));
  const std::size_t first = samples.size() - length;
  for (std::size_t i = 0; i < length; ++i)
    samples[first + i] *= static_cast<float>(length - i) / static_cast<float>(length);
}

platform::AudioClipRef MixBuffer::ToClip(std::string name, float peak) const {
  float loudest = 0;
  for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
  // A silent mix would divide by zero, so it stays silent.
  const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
  std::vector<std::int16_t> samples(_samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float value = _samples[i] * scale;
    // The cast drops the fraction, so half is first added away from zero: -2.7 becomes -3.2, then
    // -3.
    samples[i] = static_cast<std::int16_t>(value + (value < 0 ? -0.5f : 0.5f));
  }
  return std::make_shared<const platform::AudioClip>(std::move(name), std::move(samples));
}

}  // namespace game
