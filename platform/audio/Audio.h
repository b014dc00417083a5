#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace platform {

// The process's audio output. Until one is installed, a silent one serves.
class Audio {
 public:
  static AudioOutput& Output();
  // Replaces the output; returns the previous one. Voices of the previous output are gone.
  static std::unique_ptr<AudioOutput> Install(std::unique_ptr<AudioOutput> output);
};

}  // namespace platform
