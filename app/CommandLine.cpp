/*
 * Turns the game's own arguments into an Options struct, or into the first thing found wrong with
 * them. ParseCommandLine walks the arguments from left to right and gives each value that needs
 * parsing to a small helper, then steps over it. Conflicts between two options are looked for
 * after the walk, so their order on the command line does not matter. Nothing here prints or
 * exits: the caller must look at the error before it uses the options.
 */
#include "app/CommandLine.h"

#include "app/WholeNumber.h"

namespace app {
namespace {

// ParseWhole stores the number before its sign is tested, so "-5" gives false with -5 already in
// `frames`. The value counts only when this returns true.
bool ParseFrameCount(const std::string& text, std::int64_t& frames) { return ParseWhole(text, frames) && frames > 0; }

// "WxH" with both sides from 1 to 16384 pixels.
bool ParseWindowSize(const std::string& text, std::optional<std::pair<int, int>>& size) {
  // The first x splits the text: "540x960" gives "540" and "960". In "1x2x3" the height would be
  // "2x3", which ParseWhole refuses because it must read to the end.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int width = 0, height = 0;
  // Slices of a view copy nothing. x + 1 is at most the text's length, so "540x" gives an empty
  // height, which fails to parse, and not an exception.
  const std::string_view whole = text;
  if (!ParseWhole(whole.substr(0, x), width) || !ParseWhole(whole.substr(x + 1), height)) return false;
  if (width < 1 || height < 1 || width > 16384 || height > 16384) return false;
  size = std::pair(width, height);
  return true;
}

// Frames a second for --fps: 0 (no cap) to MostFramesPerSecond.
constexpr int MostFramesPerSecond = 1000;

// A rate of 0 is stored like any other, so "no cap" stays distinct from an absent --fps, which
// leaves the optional empty.
bool ParseFrameRate(const std::string& text, std::optional<int>& fps) {
  int rate = 0;
  if (!ParseWhole(text, rate) || rate < 0 || rate > MostFramesPerSecond) return false;
  fps = rate;
  return true;
}

}  // namespace

std::string Usage() {
  return "Usage: gustpanda [options]\n"
         "\n"
         "A panda on a branch dodges what the wind throws at it. Swipe or press the arrow keys.\n"
         "\n"
         "Options:\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "  --data-dir DIR    keep the game's files in DIR (default: $XDG_DATA_HOME/gustpanda,\n"
         "                    else ~/.local/share/gustpanda)\n"
         "  --headless        run without a window, sound or drawing\n"
         "  --debug           show the frame rate and the debug console (the ` key opens it)\n"
         "  --frames N        run N frames, then close the game as a player would\n"
         "  --size WxH        open the window W x H pixels large (default: 540x960)\n"
         "  --vsync on|off    show each frame at the display's refresh, or as soon as it is drawn\n"
         "                    (default: on)\n"
         "  --fps N           draw at most N frames a second, 1 to 1000, or 0 for as many as the\n"
         "                    machine can (default: the display's refresh rate)\n"
         "  --screenshot FILE write a PNG of the last frame drawn to FILE when the game closes\n"
         "                    (in a window: not with --headless)\n"
         "  --script FILE     play the steps of FILE in the window (not with --headless), in frames of\n"
         "                    1/60 s: lines such as \"2.0 key Return\", \"4.5 tap 0 -215\",\n"
         "                    \"6 swipe 100 -100 0\", \"7 shot a.png\", \"0 language Russian\", \"0 seed 7\", \"20 "
         "quit\"\n"
         "\n"
         "gustpanda [--data-dir DIR] profile show | decode [TEXT] | encode [JSON]: the stored profile as JSON\n"
         "gustpanda sim --runs N --bot idle|random|perfect [...]: play runs headless with a bot (sim --help)\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Guards the reads of arguments[i + 1] below: each test looks at it first, so an option that
    // needs a value but ends the line is an error and not a read past the end.
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--help" || argument == "-h") {
      // The walk goes on after this, so "--help --bogus" is still reported as an unknown option.
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--debug") {
      options.debug = true;
    } else if (argument == "--data-dir") {
      if (!hasValue || arguments[i + 1].empty()) return {options, "--data-dir needs a folder"};
      // The next argument is taken as it stands, even when it looks like an option: "--data-dir
      // --debug" names a folder called --debug.
      options.dataDir = arguments[++i];
    } else if (argument == "--frames") {
      if (!hasValue || !ParseFrameCount(arguments[i + 1], options.frames)) {
        return {options, "--frames needs a positive whole number"};
      }
      // The helper has only looked at the value. Without this step the loop would read it as the
      // next option and call it unknown.
      ++i;
    } else if (argument == "--size") {
      if (!hasValue || !ParseWindowSize(arguments[i + 1], options.windowSize)) {
        return {options, "--size needs a width and a height in pixels, such as 540x960"};
      }
      ++i;
    } else if (argument == "--vsync") {
      if (!hasValue || (arguments[i + 1] != "on" && arguments[i + 1] != "off"))
        return {options, "--vsync needs on or off"};
      options.vsync = arguments[++i] == "on";
    } else if (argument == "--fps") {
      if (!hasValue || !ParseFrameRate(arguments[i + 1], options.fps)) {
        return {options, "--fps needs a whole number of frames a second from 1 to 1000, or 0 for no cap"};
      }
      ++i;
    } else if (argument == "--screenshot") {
      if (!hasValue || arguments[i + 1].empty()) return {options, "--screenshot needs a file name"};
      options.screenshot = arguments[++i];
    } else if (argument == "--script") {
      if (!hasValue || arguments[i + 1].empty()) return {options, "--script needs a file name"};
      options.script = arguments[++i];
    } else {
      return {options, "unknown option: " + argument};
    }
  }
  if (options.headless && options.screenshot) return {options, "--screenshot needs a window, so not --headless"};
  if (options.headless && options.script) return {options, "--script needs a window, so not --headless"};
  // Tests whether --fps was given, not its value, so "--fps 0 --headless" is refused too.
  if (options.fps && (options.headless || options.script))
    return {options, "--fps paces a player's window, so not --headless or --script"};
  return parsed;
}

}  // namespace app
