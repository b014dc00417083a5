#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A sound in memory: a name and mono 16-bit samples at a sample rate, or a length of silence
// that holds no samples, or one whose samples are made later while it may already play.
class AudioClip {
 public:
  static constexpr int DefaultSampleRate = 44100;

  AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = DefaultSampleRate);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  // `seconds` of silence at the default rate, in no memory: for tests and for stand-ins
  // where nothing is heard.
  static std::shared_ptr<const AudioClip> Silence(std::string name, float seconds);
  // Silence `sampleCount` samples long at the default rate, in no memory.
  static std::shared_ptr<const AudioClip> SilenceOf(std::string name, std::size_t sampleCount);
  // A clip `sampleCount` samples long at the default rate that is silent until Fill gives it
  // its samples: for sounds made in the background that may start playing before.
  static std::shared_ptr<AudioClip> Pending(std::string name, std::size_t sampleCount);

  // Gives a pending clip its samples, once, from any thread, while voices may be reading it.
  // Throws ArgumentException for another number of samples than the clip's length and
  // InvalidOperationException for a clip that already has its samples.
  void Fill(std::vector<std::int16_t> samples);

  const std::string& Name() const noexcept { return _name; }
  int SampleRate() const noexcept { return _sampleRate; }
  // What the clip holds: none for silence, or while it is pending; samples past the end of
  // these are silent.
  std::span<const std::int16_t> Samples() const noexcept;
  // How many samples long the clip is, whether it holds them or not.
  std::size_t SampleCount() const noexcept { return _sampleCount; }
  // In seconds.
  float Length() const noexcept { return static_cast<float>(_sampleCount) / static_cast<float>(_sampleRate); }

 private:
  AudioClip(std::string name, int sampleRate, std::size_t silentSamples);

  std::string _name;
  // The samples, published once: readers only ever go through this pointer.
  std::atomic<const std::vector<std::int16_t>*> _samples{nullptr};
  std::size_t _sampleCount;
  int _sampleRate;
};

// Clips are shared by the sound set that made them and the sources that play them.
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
