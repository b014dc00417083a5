#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Linux, Android, Other };

// What became of a link handed to its handler: Pending while the handler runs, then Opened when
// it exited with status 0, else Failed.
enum class LinkOutcome { Pending, Opened, Failed };

// The running application: quitting, the platform it runs on, what it can do there and opening
// external links.
class Application {
 public:
  // Asks the game loop to close the game after the current frame; safe in a signal handler.
  static void Quit() noexcept;
  static bool QuitRequested() noexcept;
  // Forgets the request once the game loop has closed the game.
  static void ClearQuitRequest() noexcept;
  // From now on Ctrl-C (SIGINT), a polite kill (SIGTERM) and a closed terminal (SIGHUP) ask
  // for Quit, as the window's close button does, instead of ending the process on the spot;
  // they are unblocked in the calling thread, so one that came while they were blocked is
  // taken now.
  static void QuitOnSignals() noexcept;

  static RuntimePlatform Platform() noexcept { return RuntimePlatform::Linux; }

  // Whether a screenshot saved in the data folder reaches the player: not in the browser, whose
  // data folder only the game sees.
  static bool SavesScreenshots() noexcept;

  static constexpr std::string_view DefaultOpener = "xdg-open";

  // In the browser: opens `url`, an https link, in a new tab (`opener` is not used), and returns
  // 0, or -1 when the link is not https or the browser opened no tab (a pop-up blocker); the
  // outcome is set at once.
  // On the desktop: opens `url` with the desktop's handler (xdg-open, or `opener` if given), as one argument
  // of a new process, never through a shell. Returns the process id, or -1 if it could not
  // start or the link starts with "-" (which the opener would read as an option); the failure
  // is logged. The process is reaped when it ends, without waiting for it here. `outcome`, if
  // given, is set to Failed at once when the handler does not start, else to how it ended by
  // the thread that reaps it, before the process is gone.
  static pid_t OpenUrl(std::string_view url, std::string_view opener = DefaultOpener,
                       std::shared_ptr<std::atomic<LinkOutcome>> outcome = nullptr);
};

}  // namespace platform
