/*
 * Collects log messages as text and draws them in a scroll view that the back quote key or a
 * button opens and closes. Subscribe connects the object to the log once, HandleLog then fills
 * both buffers, OnGui draws from _log alone, and the destructor disconnects.
 */
#include "common/DebugConsole.h"

#include "platform/input/Input.h"

namespace common {
namespace {

void AppendLine(std::string& text, const std::string& line) {
  text += line;
  text += '\n';
}

}  // namespace

void DebugConsole::Awake() { Subscribe(); }

void DebugConsole::Subscribe() {
  if (_subscribed) return;
  // The handler captures this, so the subscription must not outlive the object.
  _subscription = platform::Log::Subscribe([this](const std::string& message, const std::string& stackTrace,
                                                  platform::LogType type) { HandleLog(message, stackTrace, type); });
  _subscribed = true;
}

DebugConsole::~DebugConsole() {
  if (_subscribed) platform::Log::Unsubscribe(_subscription);
}

void DebugConsole::HandleLog(const std::string& message, const std::string& stackTrace, platform::LogType) {
  AppendLine(_log, message);
  if (StackTrace) AppendLine(_log, stackTrace);
  AppendLine(_fullLog, message);
  AppendLine(_fullLog, stackTrace);
}

void DebugConsole::Update() {
  if (GetInput().GetKeyDown(platform::KeyCode::BackQuote)) _expand = !_expand;
}

void DebugConsole::OnGui() {
  if (!Show) return;
  if (platform::Gui::Button(ButtonRect, "Console")) _expand = !_expand;
  // Tested after the button is drawn, so that a collapsed console can still be opened.
  if (!_expand) return;
  _scrollPos = platform::Gui::BeginScrollView(PosRect, _scrollPos, ViewRect);
  // What is typed into the area is not kept: it always shows the log.
  platform::Gui::TextArea({0, 0, ViewRect.width - 50, ViewRect.height}, _log);
  platform::Gui::EndScrollView();
}

}  // namespace common
