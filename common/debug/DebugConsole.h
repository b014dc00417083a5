#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/runtime/Script.h"
#include "platform/base/Log.h"
#include "platform/base/Vector2.h"
#include "platform/ui/Gui.h"

namespace common {

// An on-screen console: collects every message of the engine's log from its creation on, and
// with Show draws a "Console" button over the game that opens and closes a scrolled text area
// with the messages (the back-quote key does the same). It collects whether or not it is
// shown, also where there is no GUI (headless runs). Each log keeps only its newest lines, so
// that a long run's console stays small and cheap to draw.
class DebugConsole : public Script, public platform::GuiDrawer {
 public:
  // In the GUI's screen pixels from the top-left corner.
  platform::GuiRect ButtonRect{0, 0, 200, 80};
  platform::GuiRect PosRect{0, 80, 1000, 1000};
  // The scrolled content's area.
  platform::GuiRect ViewRect{0, 0, 1000, 1000};
  // Draw anything at all.
  bool Show = false;
  // Show the stack traces in the console too (GetLogs always has them).
  bool StackTrace = false;
  // The most bytes the shown log and the full log keep. Past it the oldest whole lines go,
  // a quarter of the limit at once, so that dropping them stays rare.
  std::size_t ShownLogLimit = 64 * 1024;
  std::size_t FullLogLimit = 1024 * 1024;
  // The full log keeps its newest messages' stack traces unread (as program counters) until
  // GetLogs, so that collecting reads no symbols; past this many they are turned into text.
  std::size_t UnreadLimit = 1024;

  // Starts collecting; does nothing when it already does.
  void Subscribe();
  // Collects one message; the type is not used.
  void HandleLog(const std::string& message, const platform::LogTrace& stackTrace, platform::LogType type);
  // Every message kept, each followed by its stack trace.
  const std::string& GetLogs() const;
  // What the text area shows.
  const std::string& ShownLog() const noexcept { return _log; }
  // Whether the text area is open (drawn while Show is set).
  bool Expanded() const noexcept { return _expand; }

  DebugConsole() = default;
  // Stops collecting: the log outlives every scene.
  ~DebugConsole() override;
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  void Awake() override;
  void Update() override;
  void OnGui() override;
  bool HasGui() const override { return Show; }

 private:
  bool _expand = false;
  platform::Vector2 _scrollPos;
  struct Unread {
    std::string message;
    platform::LogTrace stackTrace;
  };
  // Appends the unread messages and their traces to the full log.
  void ReadUnread() const;

  std::string _log;
  // The full log is made on demand: reading it reads the traces.
  mutable std::string _fullLog;
  mutable std::vector<Unread> _unread;
  bool _subscribed = false;
  int _subscription = 0;
};

}  // namespace common
