#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Component.h"

namespace platform {

// Plays clips on the process's audio output: its own clip from a playing position, and any
// number of other clips once over it. Volume and mute apply at once to everything it plays;
// pitch and the loop flag apply from the next Play. Disabling or destroying it stops it.
class AudioSource : public Component {
 public:
  static constexpr float MinPitch = 0.25f;
  static constexpr float MaxPitch = 3.0f;

  const AudioClipRef& Clip() const noexcept { return _clip; }
  // A new clip stops the old one and starts at position 0.
  void SetClip(AudioClipRef clip);

  // Its clip or a clip played once over it is playing.
  bool IsPlaying() const;
  // Plays its clip from the playing position; from the start once it has played to the end.
  void Play();
  // Stops everything it plays; the position goes back to 0.
  void Stop();
  // Plays `clip` once on top of whatever plays, without changing the source's clip.
  void PlayOneShot(AudioClipRef clip);

  float Volume() const noexcept { return _volume; }
  // 0 ... 1.
  void SetVolume(float volume);
  bool Mute() const noexcept { return _mute; }
  void SetMute(bool mute);
  float Pitch() const noexcept { return _pitch; }
  // MinPitch ... MaxPitch.
  void SetPitch(float pitch);
  bool Loop() const noexcept { return _loop; }
  void SetLoop(bool loop) noexcept { _loop = loop; }

  // Seconds into its clip.
  float Time() const;
  // Moves the playing position, also while it plays.
  void SetTime(float seconds);

  // Called by the audio system once per frame with the frame's real duration.
  void AdvanceFrame(double seconds);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float EffectiveVolume() const noexcept { return _mute ? 0.0f : _volume; }
  bool ClipPlaying() const;
  // The process's output, from the scene's context.
  AudioOutput& Output() const;

  AudioClipRef _clip;
  AudioOutput::Voice _voice = AudioOutput::None;
  std::vector<AudioOutput::Voice> _oneShots;
  float _time = 0;
  float _volume = 1;
  float _pitch = 1;
  bool _mute = false;
  bool _loop = false;
};

}  // namespace platform
