#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound in memory: a name and mono 16-bit samples at a sample rate, or a length of silence
// that holds no samples at all.
class AudioClip {
 public:
  static constexpr int DefaultSampleRate = 44100;

  AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = DefaultSampleRate);
  // `seconds` of silence at the default rate, in no memory: for tests and for stand-ins
  // where nothing is heard.
  static std::shared_ptr<const AudioClip> Silence(std::string name, float seconds);
  // Silence `sampleCount` samples long at the default rate, in no memory.
  static std::shared_ptr<const AudioClip> SilenceOf(std::string name, std::size_t sampleCount);

  const std::string& Name() const noexcept { return _name; }
  int SampleRate() const noexcept { return _sampleRate; }
  // What the clip holds: none for silence; samples past the end of these are silent.
  const std::vector<std::int16_t>& Samples() const noexcept { return _samples; }
  // How many samples long the clip is, whether it holds them or not.
  std::size_t SampleCount() const noexcept { return _sampleCount; }
  // In seconds.
  float Length() const noexcept { return static_cast<float>(_sampleCount) / static_cast<float>(_sampleRate); }

 private:
  AudioClip(std::string name, int sampleRate, std::size_t silentSamples);

  std::string _name;
  std::vector<std::int16_t> _samples;
  std::size_t _sampleCount;
  int _sampleRate;
};

// Clips are shared by the sound set that made them and the sources that play them.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
