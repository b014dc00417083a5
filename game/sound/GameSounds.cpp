#include "game/sound/GameSounds.h"

#include <exception>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/sound/DrumKit.h"
#include "game/sound/EffectSynth.h"
#include "game/sound/MixBuffer.h"
#include "game/sound/MusicScores.h"
#include "game/sound/MusicSynth.h"
#include "platform/base/Log.h"

namespace game {

namespace {

GameSounds MakeEffects() {
  GameSounds sounds;
  for (int variant = 0; variant < EffectSynth::Variants; ++variant) {
    sounds.Swing.push_back(EffectSynth::Swing(variant));
    sounds.Hit.push_back(EffectSynth::Hit(variant));
    sounds.Fall.push_back(EffectSynth::Fall(variant));
    sounds.ItemUnlocked.push_back(EffectSynth::ItemUnlocked(variant));
  }
  sounds.NewRecord = EffectSynth::NewRecord();
  return sounds;
}

// The effects, made once per process however many sets share them (a set for a silent output
// may come first, and one for a heard output later, once the audio device is open).
GameSounds WithEffects(AudioPlayer::ClipList tunes) {
  static const GameSounds effects = MakeEffects();
  GameSounds sounds = effects;
  sounds.IngameMusic = std::move(tunes);
  return sounds;
}

}  // namespace

std::vector<platform::AudioClipRef> GameSounds::All() const {
  std::vector<platform::AudioClipRef> all;
  for (const AudioPlayer::ClipList* list : {&IngameMusic, &Swing, &Hit, &Fall, &ItemUnlocked})
    all.insert(all.end(), list->begin(), list->end());
  all.push_back(NewRecord);
  return all;
}

GameSounds GameSounds::Synthesize() {
  const DrumKit drums;
  // The tunes are most of the work, and each stands alone: each is rendered on a thread of
  // its own while this one makes the effects.
  std::vector<std::future<platform::AudioClipRef>> rendering;
  for (const MusicScore& score : MusicScores::Ingame()) {
    rendering.push_back(std::async(std::launch::async, [&score, &drums] { return MusicSynth::Render(score, drums); }));
  }
  GameSounds sounds = MakeEffects();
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

GameSounds GameSounds::TunesLater(std::jthread& rendering) {
  std::vector<std::shared_ptr<platform::AudioClip>> pending;
  for (const MusicScore& score : MusicScores::Ingame()) {
    pending.push_back(
        platform::AudioClip::Pending(std::string(score.name), MixBuffer::SamplesFor(MusicSynth::Length(score))));
  }
  // One tune after the other: one mix buffer at a time in memory (each several megabytes).
  rendering = std::jthread([pending] {
    try {
      const DrumKit drums;
      for (std::size_t i = 0; i < pending.size(); ++i) {
        const platform::AudioClipRef tune = MusicSynth::Render(MusicScores::Ingame()[i], drums);
        pending[i]->Fill({tune->Samples().begin(), tune->Samples().end()});
      }
    } catch (const std::exception& error) {
      platform::Log::Error(std::string("The music could not be made: ") + error.what());
    }
  });
  return WithEffects({pending.begin(), pending.end()});
}

const GameSounds& GameSounds::Shared(bool audible) {
  if (!audible) {
    static const GameSounds silent = SilentTunes();
    return silent;
  }
  // The thread holds the clips it fills; a process that ends early waits for it.
  static std::jthread rendering;
  static const GameSounds heard = TunesLater(rendering);
  return heard;
}

}  // namespace game
