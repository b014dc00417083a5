#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Exceptions.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate) {
  if (sampleRate <= 0) throw ArgumentOutOfRangeException("A clip's sample rate must be positive.");
}

std::shared_ptr<const AudioClip> AudioClip::Silence(std::string name, float seconds) {
  const auto count = static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * DefaultSampleRate));
  return std::make_shared<const AudioClip>(std::move(name), std::vector<std::int16_t>(count));
}

}  // namespace platform
