/*
 * Builds the audio object, with the player on it and each source on a child object of its own,
 * then fills in the clips. The clips are copied by UseSounds, which leaves the sources alone, so a
 * player already built can be given another set.
 */
#include "game/scene/AudioRig.h"

#include <string>

#include "game/sound/GameSounds.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"

namespace game {

AudioPlayer& AudioRig::Build(platform::Scene& scene) {
  platform::GameObject& object = scene.CreateObject("Audio");
  const auto source = [&](std::string name) -> platform::AudioSource& {
    return scene.CreateObject(std::move(name), &object.GetTransform()).AddComponent<platform::AudioSource>();
  };
  auto& player = object.AddComponent<AudioPlayer>();
  player.MusicAudioSource = source("Music");
  // Appends to the pool, naming the children Effect0 to Effect5.
  for (int i = 0; i < EffectSources; ++i) player.EffectAudioSources.push_back(source("Effect" + std::to_string(i)));
  player.EffectAudioSourceReserved = source("Reserved");
  // Whether the output is audible is asked once, here; a later change needs another UseSounds
  // call.
  UseSounds(player, GameSounds::Shared(scene.GetContext().Get<platform::Audio>().Output().Audible()));
  return player;
}

void AudioRig::UseSounds(AudioPlayer& player, const GameSounds& sounds) {
  player.IngameMusic = sounds.IngameMusic;
  player.Swing = sounds.Swing;
  player.Hit = sounds.Hit;
  player.Fall = sounds.Fall;
  player.ItemUnlocked = sounds.ItemUnlocked;
  player.NewRecord = sounds.NewRecord;
}

}  // namespace game
