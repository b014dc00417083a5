#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace platform {

// Mixes the voices that play into one stream of mono 16-bit samples at a fixed rate: each clip
// read at its own rate times its pitch (by linear interpolation), scaled by its volume, summed
// and clipped to the sample range. The device's thread calls Mix while the game's thread
// starts and stops voices; every call is safe from either.
//
//   VoiceMixer mixer(44100);
//   const AudioOutput::Voice voice = mixer.Start({clip, 0, 0.5f});
//   std::int16_t buffer[1024];
//   mixer.Mix(buffer);  // the first 1024 samples of the clip at half volume
class VoiceMixer final : public AudioOutput {
 public:
  // More voices than this at once are not started (Start gives None).
  static constexpr std::size_t MostVoices = 256;

  explicit VoiceMixer(int sampleRate);

  Voice Start(const VoiceStart& start) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  float Position(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  // Forgets the voice once it has ended; the time itself passes in Mix.
  void Advance(Voice voice, double seconds) override;

  // Voices that are sounding now.
  std::size_t SoundingVoices() const;
  // Fills `out` with the next samples of every voice together.
  void Mix(std::span<std::int16_t> out);

 private:
  struct Playing {
    AudioClipRef clip;
    // In samples of the clip, fractional between two of them.
    double position;
    // Samples of the clip per sample mixed.
    double step;
    float volume;
    bool loop;
    bool ended;
  };

  const int _sampleRate;
  mutable std::mutex _mutex;
  std::unordered_map<Voice, Playing> _voices;
  Voice _lastVoice = None;
  std::vector<float> _sum;
};

}  // namespace platform
