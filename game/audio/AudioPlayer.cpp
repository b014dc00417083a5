/*
 * Turns music requests into flags that Update works off frame by frame. PlayMusic and
 * PlayMusicNext set _play and may leave a clip start in _onPlay; StopMusic sets _stop; Update then
 * runs the start and steps the volume. Fades climb to _musicVolume, which is 0 until SetVolume is
 * called. ContiniousPlay reschedules itself to keep the playlist going, while effects skip the
 * flags and start at once or are dropped.
 */
#include "game/audio/AudioPlayer.h"

#include <algorithm>

#include "common/runtime/CRandom.h"
#include "common/tasks/TaskScheduler.h"
#include "platform/base/Exceptions.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSystem.h"

namespace game {

namespace {

// The scene's player.
struct ScenePlayer final : platform::SceneSystem {
  explicit ScenePlayer(platform::Scene&) {}
  platform::Ref<AudioPlayer> player;
};

}  // namespace

AudioPlayer::AudioPlayer() = default;

platform::Ref<AudioPlayer> AudioPlayer::Instance(platform::Scene& scene) { return scene.System<ScenePlayer>().player; }

void AudioPlayer::Awake() { GetScene().System<ScenePlayer>().player = this; }

void AudioPlayer::Start() {
  if (IngameMusic.empty()) {
    throw platform::InvalidOperationException(
        "The audio player has no in-game music: its scene must give at least one clip.");
  }
  // The random pick only becomes the resume point: with no clip on the music source, nothing
  // sounds until PlayMusic is called and Update runs.
  _stopClips[GameMusic::Ingame] = common::CRandom::GetRandom(static_cast<int>(IngameMusic.size()));
  ContiniousPlay();
}

void AudioPlayer::ContiniousPlay() {
  // A source without a clip has had no music started on it, so the watchdog leaves the first start
  // to PlayMusic.
  if (!MusicAudioSource->IsPlaying() && MusicAudioSource->Clip()) PlayMusicNext(GameMusic::Ingame);
  // The player may be gone by the time the task runs; then the watchdog ends with it.
  common::TaskScheduler::Of(GetScene())
      .CreateTask(
          [player = platform::Ref<AudioPlayer>(this)] {
            if (player) player->ContiniousPlay();
          },
          static_cast<std::int64_t>(Id), 2);
}

int AudioPlayer::CurrentIngameIndex() const {
  const auto found = std::find(IngameMusic.begin(), IngameMusic.end(), MusicAudioSource->Clip());
  return found == IngameMusic.end() ? -1 : static_cast<int>(found - IngameMusic.begin());
}

void AudioPlayer::StartIngameClip(std::size_t index, float position) {
  // This also rejects a negative index, which the cast to size_t has turned into a huge number.
  if (index >= IngameMusic.size()) return;
  MusicAudioSource->SetClip(IngameMusic[index]);
  MusicAudioSource->SetTime(position);
  // The source has to stop at the clip's end, because that is what ContiniousPlay looks for before
  // it moves on.
  MusicAudioSource->SetLoop(false);
  MusicAudioSource->Play();
}

void AudioPlayer::PlayMusic(GameMusic music) {
  _play = true;
  // A playlist clip still on the source, even one faded down to 0, needs no new start: Update just
  // raises its volume again.
  if (music == GameMusic::Ingame && CurrentIngameIndex() < 0) {
    _onPlay = [this] {
      StartIngameClip(static_cast<std::size_t>(_stopClips[GameMusic::Ingame]), _stopTimes[GameMusic::Ingame]);
    };
  }
}

void AudioPlayer::PlayMusicNext(GameMusic music) {
  _play = true;
  if (music == GameMusic::Ingame) {
    _onPlay = [this] {
      // With three clips, index 2 gives 3 and wraps to 0; a clip outside the playlist gives -1 and
      // so also leads to 0.
      const int next = CurrentIngameIndex() + 1;
      StartIngameClip(next >= static_cast<int>(IngameMusic.size()) ? 0 : static_cast<std::size_t>(next), 0);
    };
  }
}

void AudioPlayer::StopMusic() { _stop = true; }

void AudioPlayer::Update() {
  platform::AudioSource& music = *MusicAudioSource;
  // The fade-out goes first: a play request made meanwhile keeps its flag and is served once _stop
  // is cleared.
  if (_stop) {
    // Already silent, so the resume point saved earlier stays as it is.
    if (music.Volume() <= 0) {
      _stop = false;
      return;
    }
    // From 0.5 a full fade takes about ten frames.
    music.SetVolume(music.Volume() - VolumeStep);
    if (music.Volume() > 0) return;
    music.SetVolume(0);
    if (const int index = CurrentIngameIndex(); index >= 0) {
      _stopClips[GameMusic::Ingame] = index;
      _stopTimes[GameMusic::Ingame] = music.Time();
    }
    _stop = false;
    return;
  }
  if (!_play) return;
  // Emptied before it is called, so the start happens once although the fade returns here for many
  // frames.
  if (_onPlay) std::exchange(_onPlay, nullptr)();
  if (music.Volume() < _musicVolume) {
    music.SetVolume(music.Volume() + VolumeStep);
    if (music.Volume() < _musicVolume) return;
    music.SetVolume(_musicVolume);
  }
  _play = false;
}

// The chosen clip is passed on as not reserved, so it is dropped when the whole pool is busy.
void AudioPlayer::PlayEffect(const ClipList& clips, bool) {
  if (clips.empty()) return;
  PlayEffect(clips[static_cast<std::size_t>(common::CRandom::GetRandom(static_cast<int>(clips.size())))], 1, false,
             false);
}

void AudioPlayer::PlayEffect(const platform::AudioClipRef& clip, float pitch, bool reserved, bool) {
  if (!clip) throw platform::ArgumentNullException("PlayEffect needs a clip.");
  const std::int64_t frame = Clock().FrameCount();
  if (const auto last = _effects.find(clip->Name()); last != _effects.end() && last->second == frame) return;
  const auto idle =
      std::find_if(EffectAudioSources.begin(), EffectAudioSources.end(),
                   [](const platform::Ref<platform::AudioSource>& source) { return !source->IsPlaying(); });
  if (idle != EffectAudioSources.end()) {
    platform::AudioSource& source = **idle;
    source.SetClip(clip);
    source.SetLoop(false);
    source.SetPitch(pitch);
    source.Play();
  } else if (reserved && !EffectAudioSourceReserved->IsPlaying()) {
    EffectAudioSourceReserved->PlayOneShot(clip);
  } else {
    return;
  }
  // Only a clip that really started is recorded; a dropped one may be tried again in the same
  // frame.
  _effects.insert_or_assign(clip->Name(), frame);
}

void AudioPlayer::PlayEffectLoop(const platform::AudioClipRef& clip, float pitch) {
  PlayEffect(clip, pitch, false, false);
}

void AudioPlayer::StopEffectLoop(const platform::AudioClipRef& clip) {
  for (const platform::Ref<platform::AudioSource>& source : EffectAudioSources) {
    // Compares the clip itself, where PlayEffect's once-a-frame check compares names.
    if (source->Clip() != clip) continue;
    source->Stop();
    source->SetLoop(false);
    source->SetClip(nullptr);
  }
}

void AudioPlayer::SetVolume(bool sound) { SetVolume(sound, sound); }

void AudioPlayer::SetVolume(bool music, bool effects) {
  _musicVolume = 0.5f;
  _effectsVolume = 1;
  // This cuts into a running fade: a fade-in finds its target reached, a fade-out starts down
  // again from 0.5.
  MusicAudioSource->SetVolume(0.5f);
  MusicAudioSource->SetMute(!music);
  EffectAudioSourceReserved->SetVolume(_effectsVolume);
  EffectAudioSourceReserved->SetMute(!effects);
  for (const platform::Ref<platform::AudioSource>& source : EffectAudioSources) {
    source->SetVolume(_effectsVolume);
    source->SetMute(!effects);
  }
}

}  // namespace game
