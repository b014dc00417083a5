/*
 * Keeps references to the scene's sources, dropping the empty ones each frame before it advances
 * the rest by unscaled time.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"

namespace platform {

void AudioSystem::Add(AudioSource& source) { _sources.emplace_back(source); }

void AudioSystem::LateFrame(float unscaledDeltaSeconds) {
  std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source; });
  for (const Ref<AudioSource>& source : _sources) source->AdvanceFrame(unscaledDeltaSeconds);
}

}  // namespace platform
