// Synthesises the game's sounds as it does at start-up and writes each as a WAV file into the
// folder given (default: the current one), printing how long the synthesis took.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "game/sound/GameSounds.h"
#include "platform/audio/WavFile.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
  try {
    std::filesystem::create_directories(folder);
    const auto start = std::chrono::steady_clock::now();
    const game::GameSounds sounds = game::GameSounds::Synthesize();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("synthesised in %.1f ms\n", took.count());
    for (const auto& clip : sounds.All()) {
      const std::filesystem::path path = folder / (clip->Name() + ".wav");
      platform::WavFile::Write(path, *clip);
      std::printf("%-16s %6.2f s  %s\n", clip->Name().c_str(), clip->Length(), path.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "render_sounds: %s\n", error.what());
    return 1;
  }
  return 0;
}
