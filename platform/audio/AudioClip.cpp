#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Exceptions.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleCount(_samples.size()), _sampleRate(sampleRate) {
  if (sampleRate <= 0) throw ArgumentOutOfRangeException("A clip's sample rate must be positive.");
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t silentSamples)
    : _name(std::move(name)), _sampleCount(silentSamples), _sampleRate(sampleRate) {}

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, float seconds) {
  return SilenceOf(std::move(name), static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * DefaultSampleRate)));
}

std::shared_ptr<const AudioClip> AudioClip::SilenceOf(std::string name, std::size_t sampleCount) {
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), DefaultSampleRate, sampleCount));
}

}  // namespace platform
