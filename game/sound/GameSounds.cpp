#include "game/sound/GameSounds.h"

#include "game/sound/DrumKit.h"
#include "game/sound/EffectSynth.h"
#include "game/sound/MusicScores.h"
#include "game/sound/MusicSynth.h"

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
