#pragma once

namespace platform {

class GameLoop;

// Pauses a game loop while the page that shows it is hidden (in the browser, its tab in the
// background or the phone's screen off) and resumes it when the page shows again, as the
// window's lost focus does on the desktop: OnApplicationPause, so that the game saves its
// progress at once. It is told from the browser's event itself, since a hidden page draws no
// frame that could tell it. On the desktop the window's own events tell the loop, and this does
// nothing. One at a time, for as long as its loop runs.
class PauseWhenHidden {
 public:
  explicit PauseWhenHidden(GameLoop& loop);
  ~PauseWhenHidden();
  PauseWhenHidden(const PauseWhenHidden&) = delete;
  PauseWhenHidden& operator=(const PauseWhenHidden&) = delete;
};

}  // namespace platform
