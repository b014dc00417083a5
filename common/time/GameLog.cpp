/*
 * Keeps a text log in one preferences string: each write reads the whole entry, appends a stamped
 * line and stores it back, so the cost grows with the log.
 */
#include "common/time/GameLog.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/Culture.h"
#include "platform/time/DateTime.h"

namespace common {
namespace {

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t CharacterCount(std::string_view text) {
  // "é" is the bytes C3 A9; A9 & C0 gives 80, so it counts once.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void GameLog::Write(platform::Prefs& prefs, std::string_view message) {
  platform::Log::Info(message);
  std::string stored = prefs.GetString(LogKey);
  // Tested before appending, so the stored text can exceed the limit by one entry until the next
  // write.
  if (CharacterCount(stored) > MaxLength) stored.clear();
  stored += '[';
  stored += platform::DateTime::Now().ToGeneralText(platform::Culture::Current());
  stored += "] ";
  stored += message;
  stored += '\n';
  prefs.SetString(LogKey, stored);
}

void GameLog::Write(platform::Prefs& prefs, const std::exception& exception) {
  std::string text = platform::DescribeException(exception);
  if (const auto* own = dynamic_cast<const platform::Exception*>(&exception)) text += "\n" + own->Trace().Text();
  // Write ends the entry with its own newline; a second would leave a blank line.
  if (text.ends_with('\n')) text.pop_back();
  Write(prefs, text);
}

std::string GameLog::Read(const platform::Prefs& prefs) { return prefs.GetString(LogKey); }

}  // namespace common
