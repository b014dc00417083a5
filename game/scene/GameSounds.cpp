/*
 * Renders the music and the effects: one track for each score, all with the same drum kit, and one
 * sound of each effect for each variant number. The four effect lists therefore have equal
 * lengths, and a variant's sounds share an index.
 */
#include "game/scene/GameSounds.h"

#include "game/scene/DrumKit.h"
#include "game/scene/EffectSynth.h"
#include "game/scene/MusicScores.h"
#include "game/scene/MusicSynth.h"

namespace game {

GameSounds GameSounds::Synthesize() {
  GameSounds sounds;
  const DrumKit drums;
  for (const MusicScore& score : MusicScores::Ingame()) sounds.IngameMusic.push_back(MusicSynth::Render(score, drums));
  for (int variant = 0; variant < EffectSynth::Variants; ++variant) {
    sounds.Swing.push_back(EffectSynth::Swing(variant));
    sounds.Hit.push_back(EffectSynth::Hit(variant));
    sounds.Fall.push_back(EffectSynth::Fall(variant));
    sounds.ItemUnlocked.push_back(EffectSynth::ItemUnlocked(variant));
  }
  return sounds;
}

}  // namespace game
