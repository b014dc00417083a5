#pragma once

#include <filesystem>

#include "platform/audio/AudioClip.h"

namespace platform {

// Writes clips as WAV files (PCM, 16-bit, mono) for listening to them outside the game.
class WavFile {
 public:
  // Throws IOException when the file cannot be written.
  static void Write(const std::filesystem::path& path, const AudioClip& clip);
};

}  // namespace platform
