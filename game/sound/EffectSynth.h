#pragma once

#include "platform/audio/AudioClip.h"

namespace game {

// The game's sound effects, each in a few variants (numbered from 0) so that repeats differ.
class EffectSynth {
 public:
  static constexpr int Variants = 3;
  // The loudest sample of an effect, a little below full scale.
  static constexpr float Peak = 0.8f;

  // A whoosh: noise through a band-pass whose centre sweeps.
  static platform::AudioClipRef Swing(int variant);
  // A thud: a falling low tone with a dull knock of noise.
  static platform::AudioClipRef Hit(int variant);
  // A falling slide: a wobbling whistle gliding down, landing with a soft bump.
  static platform::AudioClipRef Fall(int variant);
  // A jingle: a rising arpeggio of bells with a sparkle on top.
  static platform::AudioClipRef ItemUnlocked(int variant);
  // A fanfare for a new best score: a rising call of bells, a held major chord and a sparkle.
  // One version only.
  static platform::AudioClipRef NewRecord();
};

}  // namespace game
