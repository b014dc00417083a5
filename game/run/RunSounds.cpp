#include "game/run/RunSounds.h"

#include "game/audio/AudioPlayer.h"
#include "game/run/RunEvents.h"

namespace game {
namespace {

// One clip of the list, chosen at random.
void Play(platform::Scene& scene, AudioPlayer::ClipList AudioPlayer::*clips) {
  AudioPlayer& audio = *AudioPlayer::Instance(scene);
  audio.PlayEffect(audio.*clips, false);
}

}  // namespace

void RunSounds::Awake() { RunEvents::Of(*this).Listen(*this); }

void RunSounds::OnDodge(BallId /*kind*/, int /*score*/) { Play(GetScene(), &AudioPlayer::Swing); }

void RunSounds::OnHit(BallId /*kind*/, int hearts) {
  // The fatal hit sounds as the fall that follows it.
  if (hearts >= 0) Play(GetScene(), &AudioPlayer::Hit);
}

void RunSounds::OnFall(BallId /*kind*/) { Play(GetScene(), &AudioPlayer::Fall); }

}  // namespace game
