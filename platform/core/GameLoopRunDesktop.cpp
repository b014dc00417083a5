/*
 * Runs frames back to back until RunEnds stops them, then closes the game.
 */
#include "platform/core/GameLoop.h"

namespace platform {

std::int64_t GameLoop::Run(std::int64_t maxFrames) {
  std::int64_t frames = 0;
  while (!RunEnds(frames, maxFrames)) {
    RunFrame();
    ++frames;
  }
  EndRun();
  return frames;
}

}  // namespace platform
