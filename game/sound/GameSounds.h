#pragma once

#include <thread>
#include <vector>

#include "game/audio/AudioPlayer.h"

namespace game {

// Every sound of the game, synthesised in code: the in-game tunes and the effect variants,
// ready for the clip lists of the scene's audio player.
struct GameSounds {
  AudioPlayer::ClipList IngameMusic;
  AudioPlayer::ClipList Swing;
  AudioPlayer::ClipList Hit;
  AudioPlayer::ClipList Fall;
  AudioPlayer::ClipList ItemUnlocked;
  platform::AudioClipRef NewRecord;

  // Every clip above, the tunes first.
  std::vector<platform::AudioClipRef> All() const;

  static GameSounds Synthesize();
  // The same effects with silent stand-ins for the tunes, of their names and lengths but
  // holding no samples: for an output that nobody hears, the tunes being most of the memory.
  static GameSounds SilentTunes();
  // The effects, and tunes that are silent until `rendering`, started here, has made them:
  // music may begin a moment late, but nothing waits for it.
  static GameSounds TunesLater(std::jthread& rendering);
  // The process's set for an output that is `audible` or not, made on first use (by any
  // thread; a second caller waits for the first); every scene of the process plays these.
  static const GameSounds& Shared(bool audible);
};

}  // namespace game
