#pragma once

#include "game/audio/AudioPlayer.h"
#include "game/sound/GameSounds.h"
#include "platform/core/Scene.h"

namespace game {

// The game's audio player with its sources: one for the music, a pool for the effects and a
// reserved one, and the synthesised tunes and effects (made once per process).
class AudioRig {
 public:
  static constexpr int EffectSources = 6;

  // The sounds are those for the context's audio output as it is now: heard or silent.
  static AudioPlayer& Build(platform::Scene& scene);
  // Hands the player another set (the heard one, once an audio device is open).
  static void UseSounds(AudioPlayer& player, const GameSounds& sounds);
};

}  // namespace game
