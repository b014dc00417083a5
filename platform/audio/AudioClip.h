#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound in memory: a name and mono 16-bit samples at a sample rate.
class AudioClip {
 public:
  static constexpr int DefaultSampleRate = 44100;

  AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = DefaultSampleRate);
  // `seconds` of silence: for tests and stand-ins.
  static std::shared_ptr<const AudioClip> Silence(std::string name, float seconds);

  const std::string& Name() const noexcept { return _name; }
  int SampleRate() const noexcept { return _sampleRate; }
  const std::vector<std::int16_t>& Samples() const noexcept { return _samples; }
  // In seconds.
  float Length() const noexcept { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

 private:
  std::string _name;
  std::vector<std::int16_t> _samples;
  int _sampleRate;
};

// Clips are shared by the sound set that made them and the sources that play them.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
