#include "game/run/RunSounds.h"

#include "game/audio/AudioPlayer.h"
#include "game/run/RunEvents.h"

namespace game {
namespace {

// One clip of the list, chosen at random.
void Play(AudioPlayer::ClipList AudioPlayer::*clips) {
  AudioPlayer& audio = *AudioPlayer::Instance();
  audio.PlayEffect(audio.*clips, false);
}

}  // namespace

void RunSounds::Awake() { RunEvents::Of(*this).Listen(*this); }

void RunSounds::OnDodge(BallId /*kind*/, int /*score*/) { Play(&AudioPlayer::Swing); }

void RunSounds::OnHit(BallId /*kind*/, int hearts) {
  // The fatal hit sounds as the fall that follows it.
  if (hearts >= 0) Play(&AudioPlayer::Hit);
}

void RunSounds::OnFall(BallId /*kind*/) { Play(&AudioPlayer::Fall); }

}  // namespace game
