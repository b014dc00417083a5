#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace platform {

// The process's audio output, kept in its context. Until one is installed, a silent one serves.
class Audio {
 public:
  Audio();

  AudioOutput& Output() noexcept { return *_output; }
  // Replaces the output (nullptr: a silent one); returns the previous one. Voices of the previous
  // output are gone.
  std::unique_ptr<AudioOutput> Install(std::unique_ptr<AudioOutput> output);

 private:
  std::unique_ptr<AudioOutput> _output;
};

}  // namespace platform
