#pragma once

#include "game/audio/AudioPlayer.h"
#include "platform/core/Scene.h"

namespace game {

// The game's audio player with its sources: one for the music, a pool for the effects and a
// reserved one, and the synthesised tunes and effects (made once per process).
class AudioRig {
 public:
  static constexpr int EffectSources = 6;

  static AudioPlayer& Build(platform::Scene& scene);
};

}  // namespace game
