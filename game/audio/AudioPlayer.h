#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/runtime/Script.h"
#include "game/audio/GameMusic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Ref.h"

namespace game {

// The game's one audio player: the in-game music as an endless playlist with fades of a fixed
// step per frame, and sound effects on a pool of sources, each clip at most once per frame.
class AudioPlayer : public common::Script {
 public:
  using ClipList = std::vector<platform::AudioClipRef>;

  // The volume change per frame of every fade.
  static constexpr float VolumeStep = 0.05f;

  // Set in the scene.
  platform::Ref<platform::AudioSource> MusicAudioSource;
  // In playing order; must not be empty.
  ClipList IngameMusic;
  std::vector<platform::Ref<platform::AudioSource>> EffectAudioSources;
  platform::Ref<platform::AudioSource> EffectAudioSourceReserved;
  ClipList Fall;
  ClipList Hit;
  ClipList ItemUnlocked;
  ClipList Swing;
  // A single clip: a choice among several would draw from CRandom, which the run's throws share,
  // and a new record would then change the runs that follow it.
  platform::AudioClipRef NewRecord;

  AudioPlayer();

  // The player that woke last in `scene`.
  static platform::Ref<AudioPlayer> Instance(platform::Scene& scene);

  // Starts the music, or resumes it where it was faded out, with a fade-in.
  void PlayMusic(GameMusic music);
  // Starts the playlist's next clip with a fade-in.
  void PlayMusicNext(GameMusic music);
  // Fades the music out; the clip goes on at volume 0.
  void StopMusic();
  // The playlist watchdog: starts the next clip when one has ended; runs every 2 s of game time.
  void ContiniousPlay();

  // One clip of `clips` chosen at random, at pitch 1; nothing for an empty list.
  void PlayEffect(const ClipList& clips, bool reserved);
  // `clip` on the first idle pool source, else once over the reserved source when `reserved`
  // and that source is idle, else not at all. A clip (by name) starts at most once a frame.
  void PlayEffect(const platform::AudioClipRef& clip, float pitch, bool reserved, bool loop);
  void PlayEffectLoop(const platform::AudioClipRef& clip, float pitch);
  // Stops every pool source that holds `clip` and empties it.
  void StopEffectLoop(const platform::AudioClipRef& clip);

  void SetVolume(bool sound);
  // Music at 0.5 at once and effects at 1, each muted when off; playback goes on.
  void SetVolume(bool music, bool effects);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The index of the music source's clip in IngameMusic, or -1.
  int CurrentIngameIndex() const;
  void StartIngameClip(std::size_t index, float position);

  float _musicVolume = 0;
  float _effectsVolume = 0;
  std::function<void()> _onPlay = [] {};
  std::map<GameMusic, int> _stopClips{{GameMusic::Ingame, 0}};
  std::map<GameMusic, float> _stopTimes{{GameMusic::Ingame, 0.0f}};
  bool _stop = false;
  bool _play = false;
  std::map<std::string, std::int64_t, std::less<>> _effects;
};

}  // namespace game
