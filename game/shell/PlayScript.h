#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/input/KeyCode.h"

namespace game {

// A scripted play of the game in its window, for screenshots and end-to-end tests: one step a
// line, "SECONDS ACTION ARGUMENTS", at that many seconds after the start in frames of 1/60 s;
// blank lines and lines from "#" on are ignored. The actions:
//
//   2.0  key Return           press a key (Left, Right, Up, Down, Return, Space, Escape)
//   4.5  tap 0 -215           press and release the pointer at a point in UI units
//   6.0  swipe 100 -100 -50   drag from x 100 to x -100 at height -50 (UI units) in 0.1 s
//   3.4  shot menu.png        write a PNG of this frame
//   0    language Russian     show the texts in another language
//   0    seed 7               make the game's random choices repeat
//   20   quit                 close the game as a player would
class PlayScript {
 public:
  enum class Action { Key, PointerDown, PointerMove, PointerUp, Shot, Language, Seed, Quit };
  struct Step {
    double seconds = 0;
    Action action = Action::Quit;
    platform::KeyCode key = platform::KeyCode::Return;
    // UI units, for the pointer actions.
    platform::Vector2 point;
    // The file of a shot, the name of a language, the seed in decimal.
    std::string text;
  };

  // Far more than any script a person writes; memory stays in proportion below it.
  static constexpr std::size_t MaxLength = std::size_t{1} << 20;

  // Throws FormatException naming the line for an unknown action or a malformed argument (a
  // time or a number that is not finite, too), quoting it with its control bytes escaped; and
  // for a text longer than MaxLength.
  static PlayScript Parse(std::string_view text);
  // Throws IOException when the file cannot be read, is not a regular file (a folder, a named
  // pipe: see RegularFile) or is longer than MaxLength.
  static PlayScript Load(const std::filesystem::path& file);

  // In time order.
  const std::vector<Step>& Steps() const noexcept { return _steps; }

 private:
  std::vector<Step> _steps;
};

}  // namespace game
