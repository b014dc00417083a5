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
  // The process's one set, synthesised on first use (by any thread; a second caller waits
  // for the first); every scene of the process plays these.
  static const GameSounds& Shared();
};

}  // namespace game
