#include "common/debug/DebugConsole.h"

#include "platform/input/Input.h"

namespace common {
namespace {

// Appends `line` and a line break; past `limit` bytes, keeps only the newest whole lines
// that fit in three quarters of it.
void AppendLine(std::string& text, const std::string& line, std::size_t limit) {
  text += line;
  text += '\n';
  if (text.size() <= limit) return;
  const std::size_t keep = limit - limit / 4;
  // The text ends with a line break, so one is found at the latest at its end.
  text.erase(0, text.find('\n', text.size() - keep - 1) + 1);
}

}  // namespace

void DebugConsole::Awake() { Subscribe(); }

void DebugConsole::Subscribe() {
  if (_subscribed) return;
  _subscription = platform::Log::Subscribe([this](const std::string& message, const platform::LogTrace& stackTrace,
                                                  platform::LogType type) { HandleLog(message, stackTrace, type); });
  _subscribed = true;
}

DebugConsole::~DebugConsole() {
  if (_subscribed) platform::Log::Unsubscribe(_subscription);
}

void DebugConsole::HandleLog(const std::string& message, const platform::LogTrace& stackTrace, platform::LogType) {
  AppendLine(_log, message, ShownLogLimit);
  if (StackTrace) AppendLine(_log, stackTrace.Text(), ShownLogLimit);
  _unread.push_back({message, stackTrace});
  if (_unread.size() >= UnreadLimit) ReadUnread();
}

const std::string& DebugConsole::GetLogs() const {
  ReadUnread();
  return _fullLog;
}

// The same lines in the same order as if each had been appended when it came: only when the
// traces are read changes.
void DebugConsole::ReadUnread() const {
  for (const Unread& entry : _unread) {
    AppendLine(_fullLog, entry.message, FullLogLimit);
    AppendLine(_fullLog, entry.stackTrace.Text(), FullLogLimit);
  }
  _unread.clear();
}

void DebugConsole::Update() {
  if (GetInput().GetKeyDown(platform::KeyCode::BackQuote)) _expand = !_expand;
}

void DebugConsole::OnGui() {
  if (!Show) return;
  if (platform::Gui::Button(ButtonRect, "Console")) _expand = !_expand;
  if (!_expand) return;
  _scrollPos = platform::Gui::BeginScrollView(PosRect, _scrollPos, ViewRect);
  // What is typed into the area is not kept: it always shows the log.
  platform::Gui::TextArea({0, 0, ViewRect.width - 50, ViewRect.height}, _log);
  platform::Gui::EndScrollView();
}

}  // namespace common
