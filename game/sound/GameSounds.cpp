#include "game/sound/GameSounds.h"

#include <future>
#include <vector>

#include "game/sound/DrumKit.h"
#include "game/sound/EffectSynth.h"
#include "game/sound/MusicScores.h"
#include "game/sound/MusicSynth.h"

namespace game {

GameSounds GameSounds::Synthesize() {
  GameSounds sounds;
  const DrumKit drums;
  // The tunes are most of the work, and each stands alone: each is rendered on a thread of
  // its own while this one makes the effects.
  std::vector<std::future<platform::AudioClipRef>> tunes;
  for (const MusicScore& score : MusicScores::Ingame()) {
    tunes.push_back(std::async(std::launch::async, [&score, &drums] { return MusicSynth::Render(score, drums); }));
  }
  for (int variant = 0; variant < EffectSynth::Variants; ++variant) {
    sounds.Swing.push_back(EffectSynth::Swing(variant));
    sounds.Hit.push_back(EffectSynth::Hit(variant));
    sounds.Fall.push_back(EffectSynth::Fall(variant));
    sounds.ItemUnlocked.push_back(EffectSynth::ItemUnlocked(variant));
  }
  for (auto& tune : tunes) sounds.IngameMusic.push_back(tune.get());
  return sounds;
}

const GameSounds& GameSounds::Shared() {
  static const GameSounds sounds = Synthesize();
  return sounds;
}

}  // namespace game
