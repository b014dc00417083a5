#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  // The frame-rate label and the debug console on, whatever the settings say.
  bool debug = false;
  std::optional<std::filesystem::path> dataDir;
  // Frames to run before closing the game; 0 runs until the player quits.
  std::int64_t frames = 0;
  // The window's size in pixels, width and height.
  std::optional<std::pair<int, int>> windowSize;
  // Frames wait for the display's refresh (--vsync on|off).
  bool vsync = true;
  // The frames a second a player's window keeps to (--fps N; 0: as many as it can draw); unset:
  // the display's refresh rate.
  std::optional<int> fps;
  // Where to write a PNG of the last frame drawn.
  std::optional<std::filesystem::path> screenshot;
  // A play script that drives the window.
  std::optional<std::filesystem::path> script;
};

struct ParsedCommandLine {
  Options options;
  // Empty when the command line is valid; otherwise what is wrong with it.
  std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string Usage();

}  // namespace app
