/*
 * Holds samples behind an atomic pointer that is set at most once, either by the public data
 * constructor or later by Fill. The sample count is fixed at construction, so a clip's length is
 * known before its samples arrive, and until then Samples returns an empty span.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/base/Exceptions.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : _name(std::move(name)), _sampleCount(samples.size()), _sampleRate(sampleRate) {
  // Checked before the allocation below, because the destructor does not run for a constructor
  // that throws.
  if (sampleRate <= 0) throw ArgumentOutOfRangeException("A clip's sample rate must be positive.");
  _samples.store(new std::vector<std::int16_t>(std::move(samples)), std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t silentSamples)
    : _name(std::move(name)), _sampleCount(silentSamples), _sampleRate(sampleRate) {}

// Deleting null does nothing, which covers clips that were never filled. Spans from Samples end
// their validity here.
AudioClip::~AudioClip() { delete _samples.load(std::memory_order_acquire); }

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, float seconds) {
  // Negative lengths count as zero, and the product is rounded to the nearest whole sample.
  return SilenceOf(std::move(name), static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * DefaultSampleRate)));
}

std::shared_ptr<const AudioClip> AudioClip::SilenceOf(std::string name, std::size_t sampleCount) {
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), DefaultSampleRate, sampleCount));
}

// Starts in the same state as SilenceOf, but is returned non-const so that Fill can be called on
// it.
std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, std::size_t sampleCount) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), DefaultSampleRate, sampleCount));
}

void AudioClip::Fill(std::vector<std::int16_t> samples) {
  if (samples.size() != _sampleCount) {
    throw ArgumentException("The clip " + _name + " is " + std::to_string(_sampleCount) + " samples long, not " +
                            std::to_string(samples.size()) + ".");
  }
  auto filled = std::make_unique<const std::vector<std::int16_t>>(std::move(samples));
  // Published only if no samples are there yet, so that a second Fill changes nothing.
  const std::vector<std::int16_t>* none = nullptr;
  // Release pairs with the acquire in Samples, so a thread that sees the pointer also sees the
  // finished samples. On failure the unique_ptr still owns the new vector and frees it.
  if (!_samples.compare_exchange_strong(none, filled.get(), std::memory_order_release, std::memory_order_relaxed))
    throw InvalidOperationException("The clip " + _name + " has its samples already.");
  // From here the clip owns the vector, and its destructor deletes it.
  filled.release();
}

std::span<const std::int16_t> AudioClip::Samples() const noexcept {
  const std::vector<std::int16_t>* samples = _samples.load(std::memory_order_acquire);
  return samples ? std::span<const std::int16_t>(*samples) : std::span<const std::int16_t>();
}

}  // namespace platform
