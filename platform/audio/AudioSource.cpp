/*
 * Plays through voices of the shared output: one for the source's own clip and a list for the
 * one-shots. Without a voice for the clip, _time holds the position to start from; with one, the
 * output is asked instead. Awake registers the source with the audio system, and AdvanceFrame
 * drops voices that have ended.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"

namespace platform {

AudioOutput& AudioSource::Output() const { return GetScene().GetContext().Get<Audio>().Output(); }

void AudioSource::Awake() { GetScene().System<AudioSystem>().Add(*this); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SetClip(AudioClipRef clip) {
  if (clip == _clip) return;
  if (_voice != AudioOutput::None) Output().Stop(std::exchange(_voice, AudioOutput::None));
  _clip = std::move(clip);
  _time = 0;
}

bool AudioSource::ClipPlaying() const { return _voice != AudioOutput::None && Output().IsPlaying(_voice); }

bool AudioSource::IsPlaying() const {
  if (ClipPlaying()) return true;
  AudioOutput& output = Output();
  return std::any_of(_oneShots.begin(), _oneShots.end(),
                     [&](AudioOutput::Voice voice) { return output.IsPlaying(voice); });
}

void AudioSource::Play() {
  if (!_clip) return;
  // Read before the old voice is stopped, because the position comes from that voice. One that has
  // ended but is not yet dropped gives 0.
  const float position = Time();
  if (_voice != AudioOutput::None) Output().Stop(_voice);
  _voice = Output().Start({_clip, position, EffectiveVolume(), _pitch, _loop});
}

void AudioSource::Stop() {
  AudioOutput& output = Output();
  if (_voice != AudioOutput::None) output.Stop(std::exchange(_voice, AudioOutput::None));
  for (const AudioOutput::Voice voice : _oneShots) output.Stop(voice);
  _oneShots.clear();
  _time = 0;
}

void AudioSource::PlayOneShot(AudioClipRef clip) {
  if (!clip) return;
  const AudioOutput::Voice voice = Output().Start({std::move(clip), 0, EffectiveVolume(), _pitch, false});
  if (voice != AudioOutput::None) _oneShots.push_back(voice);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  AudioOutput& output = Output();
  if (_voice != AudioOutput::None) output.SetVolume(_voice, EffectiveVolume());
  for (const AudioOutput::Voice voice : _oneShots) output.SetVolume(voice, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  // Sends the effective volume to every voice again; _volume itself is kept, so unmuting restores
  // it.
  SetVolume(_volume);
}

void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, MinPitch, MaxPitch); }

float AudioSource::Time() const {
  if (_voice == AudioOutput::None) return _time;
  return ClipPlaying() ? Output().Position(_voice) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  // Asked before the voice is stopped. The output cannot move a voice, so a playing clip gets a
  // new one at the new position, which also picks up the current pitch and loop flag. Otherwise
  // the position just waits for the next Play.
  const bool playing = ClipPlaying();
  if (_voice != AudioOutput::None) Output().Stop(std::exchange(_voice, AudioOutput::None));
  _time = std::max(seconds, 0.0f);
  if (playing) _voice = Output().Start({_clip, _time, EffectiveVolume(), _pitch, _loop});
}

void AudioSource::AdvanceFrame(double seconds) {
  AudioOutput& output = Output();
  if (_voice != AudioOutput::None) {
    output.Advance(_voice, seconds);
    if (!output.IsPlaying(_voice)) {
      _voice = AudioOutput::None;
      // After SetTime(3) and playing to the end, _time would still be 3 and the next Play would
      // start there instead of at the beginning.
      _time = 0;
    }
  }
  for (const AudioOutput::Voice voice : _oneShots) output.Advance(voice, seconds);
  std::erase_if(_oneShots, [&](AudioOutput::Voice voice) { return !output.IsPlaying(voice); });
}

}  // namespace platform
