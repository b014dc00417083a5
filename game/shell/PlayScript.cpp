/*
 * Turns the text of a play script into a list of timed steps. Parse takes the text line by line,
 * splits each line into words and checks them by action. A tap or a swipe becomes several pointer
 * steps one frame apart, and the other actions become one step each. Bad input ends the parse with
 * an exception, so a caller never gets half a script. The steps are sorted by time at the end,
 * because a reader that walks them once from the front relies on that order.
 */
#include "game/shell/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <type_traits>

#include "platform/base/Exceptions.h"
#include "platform/system/RegularFile.h"
#include "platform/text/HexDigits.h"

namespace game {
namespace {

// A swipe's drag, frame by frame.
constexpr int SwipeFrames = 6;
// The gap between the steps a tap or swipe expands into. It equals the frame length ScriptedWindow
// plays at, so each of these steps falls in a frame of its own.
constexpr double FrameSeconds = 1.0 / 60;

const std::map<std::string, platform::KeyCode, std::less<>>& KeyNames() {
  using platform::KeyCode;
  static const std::map<std::string, KeyCode, std::less<>> names{
      {"Left", KeyCode::LeftArrow}, {"Right", KeyCode::RightArrow}, {"Up", KeyCode::UpArrow},
      {"Down", KeyCode::DownArrow}, {"Return", KeyCode::Return},    {"Space", KeyCode::Space},
      {"Escape", KeyCode::Escape}};
  return names;
}

// A whole number, or a finite one: "nan" and "inf" are not times or places.
template <class T>
bool ParseNumber(const std::string& word, T& value) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if constexpr (std::is_floating_point_v<T>) {
    // When from_chars fails it leaves `value` as the caller set it, so this test only catches a
    // parsed "inf" or "nan".
    if (!std::isfinite(value)) return false;
  }
  // The whole word must be used up: "12x" parses as 12 but stops before the end, and is refused.
  return error == std::errc() && stop == end;
}

// `text` with its control bytes written as \xNN, so that a message quoting a line cannot
// drive the terminal it is shown on.
std::string Printable(std::string_view text) {
  std::string printable;
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xD0 would be negative without the cast, fall
    // below 0x20 and be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      printable += c;
      continue;
    }
    printable += "\\x";
    platform::AppendHexDigits(printable, byte);
  }
  return printable;
}

}  // namespace

PlayScript PlayScript::Parse(std::string_view text) {
  // Checked before the text is copied into the stream and split up.
  if (text.size() > MaxLength)
    throw platform::FormatException("A play script is at most " + platform::RegularFile::LengthText(MaxLength) + ".");
  PlayScript script;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty()) continue;
    // Never returns: the code after a call to it relies on the check having passed, as `word` does
    // when it reads parts[2].
    const auto fail = [&](const std::string& what) {
      throw platform::FormatException("Play script line " + std::to_string(number) + ": " + Printable(what));
    };
    Step step;
    if (parts.size() < 2 || !ParseNumber(parts[0], step.seconds) || step.seconds < 0)
      fail("expected SECONDS ACTION, got \"" + line + "\"");
    const std::string& action = parts[1];
    const auto numbers = [&](std::size_t count) {
      std::vector<float> values(count);
      // The time and the action come before the numbers, so a tap (2 numbers) has 4 words and a
      // swipe (3) has 5.
      if (parts.size() != count + 2) fail(action + " needs " + std::to_string(count) + " numbers");
      for (std::size_t i = 0; i < count; ++i) {
        if (!ParseNumber(parts[i + 2], values[i])) fail("not a number: " + parts[i + 2]);
      }
      return values;
    };
    const auto word = [&] {
      if (parts.size() != 3) fail(action + " needs one argument");
      return parts[2];
    };
    if (action == "key") {
      const auto key = KeyNames().find(word());
      if (key == KeyNames().end()) fail("unknown key " + parts[2]);
      step.action = Action::Key;
      step.key = key->second;
      script._steps.push_back(step);
    } else if (action == "tap") {
      const auto at = numbers(2);
      step.point = {at[0], at[1]};
      step.action = Action::PointerDown;
      script._steps.push_back(step);
      // The release comes one frame after the press, at the same point: a tap at 4.5 lifts at
      // about 4.517.
      step.seconds += FrameSeconds;
      step.action = Action::PointerUp;
      script._steps.push_back(step);
    } else if (action == "swipe") {
      const auto at = numbers(3);
      step.action = Action::PointerDown;
      step.point = {at[0], at[2]};
      script._steps.push_back(step);
      // Six moves, then the release at the end point. For "6.0 swipe 100 -100 -50" the press is at
      // x 100, frame 3 is halfway at x 0, frame 6 reaches x -100, and frame 7 lifts there because
      // the fraction is held at 1.
      for (int frame = 1; frame <= SwipeFrames + 1; ++frame) {
        step.seconds += FrameSeconds;
        step.action = frame <= SwipeFrames ? Action::PointerMove : Action::PointerUp;
        // lerp stays finite between any two finite ends.
        step.point.x = std::lerp(at[0], at[1], std::min(1.0f, static_cast<float>(frame) / SwipeFrames));
        script._steps.push_back(step);
      }
    } else if (action == "shot" || action == "language") {
      step.text = word();
      step.action = action == "shot" ? Action::Shot : Action::Language;
      script._steps.push_back(step);
    } else if (action == "seed") {
      std::uint64_t seed = 0;
      step.text = word();
      // The number itself is dropped and the text kept; this check is what lets ScriptedWindow
      // convert the text later without an error.
      if (!ParseNumber(step.text, seed)) fail("not a seed: " + step.text);
      step.action = Action::Seed;
      script._steps.push_back(step);
    } else if (action == "quit") {
      if (parts.size() != 2) fail("quit takes no argument");
      // The step still has its default action, which is Quit.
      script._steps.push_back(step);
    } else {
      fail("unknown action " + action);
    }
  }
  // Lines may come in any time order, and a tap's release can fall after the steps of later lines.
  // A stable sort keeps steps of equal time in the order of the file.
  std::stable_sort(script._steps.begin(), script._steps.end(),
                   [](const Step& a, const Step& b) { return a.seconds < b.seconds; });
  return script;
}

PlayScript PlayScript::Load(const std::filesystem::path& file) {
  return Parse(platform::RegularFile::Read(file, MaxLength, "The play script"));
}

}  // namespace game
