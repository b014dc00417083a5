#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace platform {

// Where sound goes: an audio device, or nowhere. A voice is one clip playing; voice ids are
// never reused, so an id whose voice has ended stays "not playing".
class AudioOutput {
 public:
  using Voice = std::uint64_t;
  // No voice at all.
  static constexpr Voice None = 0;

  struct VoiceStart {
    AudioClipRef clip;
    // Seconds into the clip.
    float position = 0;
    // 0 ... 1, already 0 when muted.
    float volume = 1;
    // Playback speed: 2 plays an octave higher in half the time.
    float pitch = 1;
    // From the end of the clip on to its start, until stopped.
    bool loop = false;
  };

  virtual ~AudioOutput() = default;

  // Whether what it plays can be heard at all (a silent output only keeps time).
  virtual bool Audible() const noexcept { return true; }

  virtual Voice Start(const VoiceStart& start) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  // Seconds into the clip; 0 for a voice that is not playing.
  virtual float Position(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  // Once per frame, with the frame's real duration, for each voice that may be playing.
  virtual void Advance(Voice voice, double seconds) = 0;
};

}  // namespace platform
