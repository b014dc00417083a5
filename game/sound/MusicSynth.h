#pragma once

#include "game/sound/DrumKit.h"
#include "game/sound/MusicScore.h"
#include "platform/audio/AudioClip.h"

namespace game {

// Plays a score into a clip: lead, bass, chords and drums, then a closing bar on the first
// bar's chord that rings out.
class MusicSynth {
 public:
  // The loudest sample of a tune, a little below full scale.
  static constexpr float Peak = 0.7f;

  static platform::AudioClipRef Render(const MusicScore& score, const DrumKit& drums);
  // The length of the clip Render makes, in seconds.
  static double Length(const MusicScore& score);
};

}  // namespace game
