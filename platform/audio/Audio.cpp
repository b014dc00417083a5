/*
 * Holds the process's one output in a function-local static, created silent on first use, so
 * Output and Install may be called in either order.
 */
#include "platform/audio/Audio.h"

#include <utility>

#include "platform/audio/SilentAudioOutput.h"

namespace platform {
namespace {

std::unique_ptr<AudioOutput>& Installed() {
  static std::unique_ptr<AudioOutput> output = std::make_unique<SilentAudioOutput>();
  return output;
}

}  // namespace

AudioOutput& Audio::Output() { return *Installed(); }

std::unique_ptr<AudioOutput> Audio::Install(std::unique_ptr<AudioOutput> output) {
  // Keeps Output from dereferencing null.
  if (!output) output = std::make_unique<SilentAudioOutput>();
  return std::exchange(Installed(), std::move(output));
}

}  // namespace platform
