#include "game/sound/GameSounds.h"

#include <future>
#include <vector>

#include "game/sound/DrumKit.h"
#include "game/sound/EffectSynth.h"
#include "game/sound/MixBuffer.h"
#include "game/sound/MusicScores.h"
#include "game/sound/MusicSynth.h"

namespace game {

namespace {

GameSounds WithEffects(AudioPlayer::ClipList tunes) {
  GameSounds sounds;
  sounds.IngameMusic = std::move(tunes);
  for (int variant = 0; variant < EffectSynth::Variants; ++variant) {
    sounds.Swing.push_back(EffectSynth::Swing(variant));
    sounds.Hit.push_back(EffectSynth::Hit(variant));
    sounds.Fall.push_back(EffectSynth::Fall(variant));
    sounds.ItemUnlocked.push_back(EffectSynth::ItemUnlocked(variant));
  }
  return sounds;
}

}  // namespace

GameSounds GameSounds::Synthesize() {
  const DrumKit drums;
  // The tunes are most of the work, and each stands alone: each is rendered on a thread of
  // its own while this one makes the effects.
  std::vector<std::future<platform::AudioClipRef>> rendering;
  for (const MusicScore& score : MusicScores::Ingame()) {
    rendering.push_back(std::async(std::launch::async, [&score, &drums] { return MusicSynth::Render(score, drums); }));
  }
  GameSounds sounds = WithEffects({});
  for (auto& tune : rendering) sounds.IngameMusic.push_back(tune.get());
  return sounds;
}

GameSounds GameSounds::SilentTunes() {
  AudioPlayer::ClipList tunes;
  for (const MusicScore& score : MusicScores::Ingame()) {
    tunes.push_back(
        platform::AudioClip::SilenceOf(std::string(score.name), MixBuffer::SamplesFor(MusicSynth::Length(score))));
  }
  return WithEffects(std::move(tunes));
}

const GameSounds& GameSounds::Shared(bool audible) {
  if (!audible) {
    static const GameSounds silent = SilentTunes();
    return silent;
  }
  static const GameSounds heard = Synthesize();
  return heard;
}

}  // namespace game
