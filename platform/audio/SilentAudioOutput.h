#pragma once

#include <unordered_map>

#include "platform/audio/AudioOutput.h"

namespace platform {

// Plays nothing but keeps time: a voice moves on by the frames' real durations times its
// pitch and ends (or starts over, looping) at the end of its clip. For headless runs and tests.
class SilentAudioOutput final : public AudioOutput {
 public:
  bool Audible() const noexcept override { return false; }
  Voice Start(const VoiceStart& start) override;
  void Stop(Voice voice) override { _voices.erase(voice); }
  bool IsPlaying(Voice voice) const override { return _voices.contains(voice); }
  float Position(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void Advance(Voice voice, double seconds) override;

  // The volume a voice plays at (0 when muted or not playing).
  float Volume(Voice voice) const;

 private:
  struct State {
    AudioClipRef clip;
    double position;
    float volume;
    float pitch;
    bool loop;
  };

  std::unordered_map<Voice, State> _voices;
  Voice _lastVoice = None;
};

}  // namespace platform
