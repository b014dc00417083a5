#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace game {

struct GameSettings {
  bool headless = false;
  // The frame-rate label and the debug console on (--debug); else the settings decide.
  bool debug = false;
  std::optional<std::filesystem::path> dataDir;
  // Frames to run before closing the game; 0 runs until the player quits.
  std::int64_t frames = 0;
  int windowWidth = 540;
  int windowHeight = 960;
  // Frames wait for the display's refresh (a play script never waits: its frames have a
  // fixed length).
  bool vsync = true;
  // The frames a second a player's window keeps to (0: no cap); unset: the display's refresh
  // rate. A play script's frames are never paced.
  std::optional<int> fps;
  // Where to write a PNG of the last frame drawn when the game closes (window only).
  std::optional<std::filesystem::path> screenshot;
  // A play script (see PlayScript) that drives the window in frames of exactly 1/60 s.
  std::optional<std::filesystem::path> script;
};

// Starts the game: the data folder, the stored preferences, the scene and the game loop.
class Game {
 public:
  // The stored preferences' database, in the data folder.
  static constexpr std::string_view PreferencesFile = "prefs.sqlite";

  // Returns the process exit code.
  static int Run(const GameSettings& settings);
};

}  // namespace game
