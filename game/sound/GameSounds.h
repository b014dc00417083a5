#pragma once

#include "game/AudioPlayer.h"

namespace game {

// Every sound of the game, synthesised in code: the in-game tunes and the effect variants,
// ready for the clip lists of the scene's audio player.
struct GameSounds {
  AudioPlayer::ClipList IngameMusic;
  AudioPlayer::ClipList Swing;
  AudioPlayer::ClipList Hit;
  AudioPlayer::ClipList Fall;
  AudioPlayer::ClipList ItemUnlocked;

  static GameSounds Synthesize();
};

}  // namespace game
