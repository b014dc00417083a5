#pragma once

#include "game/scene/ScreenKit.h"
#include "platform/system/Settings.h"

namespace game {

// Which of the developer's tools the game's scene shows. Both are off unless their settings
// (GameSettingTable's DebugFps and DebugConsole) are true, or the game was started with
// --debug (both on).
struct DebugSwitches {
  bool fps = false;
  bool console = false;

  static DebugSwitches Read(const platform::Settings& settings, bool debugOption);
};

// The small tools in the game's scene: S saves a screenshot wherever the player can reach it
// (not in the browser); as switched, the frame rate in the bottom-right corner and the debug
// console's button in the bottom-left one, its log opening in the lower part of the screen,
// clear of the run's hearts, score and buttons.
// The console collects the log whether it is shown or not.
class DebugTools {
 public:
  static void Build(ScreenKit& kit, const DebugSwitches& switches);
};

}  // namespace game
