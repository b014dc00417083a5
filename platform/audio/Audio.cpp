/*
 * Owns the current audio output and puts a silent one in place of null, so Output can always
 * dereference it.
 */
#include "platform/audio/Audio.h"

#include <utility>

#include "platform/audio/SilentAudioOutput.h"

namespace platform {

Audio::Audio() : _output(std::make_unique<SilentAudioOutput>()) {}

std::unique_ptr<AudioOutput> Audio::Install(std::unique_ptr<AudioOutput> output) {
  if (!output) output = std::make_unique<SilentAudioOutput>();
  return std::exchange(_output, std::move(output));
}

}  // namespace platform
