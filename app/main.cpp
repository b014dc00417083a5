/*
 * Decides from the arguments whether to run the profile command, the sim command or the game
 * itself. The two commands are tried first and return nothing when the arguments are not theirs.
 * What is left is parsed as the game's options, which lead to an error, the help, the version or a
 * game whose result becomes the exit code.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProfileCommand.h"
#include "app/SimCommand.h"
#include "game/shell/Game.h"

int main(int argc, char** argv) {
  // Leaves out argv[0], the program's name, as the commands expect.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const std::optional<int> exitCode = app::ProfileCommand::Run(arguments, std::cin, std::cout, std::cerr))
    return *exitCode;
  if (const std::optional<int> exitCode = app::SimCommand::Run(arguments, std::cout, std::cerr)) return *exitCode;
  const app::ParsedCommandLine parsed = app::ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "gustpanda: %s\n\n%s", parsed.error.c_str(), app::Usage().c_str());
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("gustpanda %s\n", GP_VERSION);
    return 0;
  }
  game::GameSettings settings;
  settings.headless = options.headless;
  settings.debug = options.debug;
  settings.dataDir = options.dataDir;
  settings.frames = options.frames;
  // Without --size the window keeps the size that GameSettings starts with.
  if (options.windowSize) std::tie(settings.windowWidth, settings.windowHeight) = *options.windowSize;
  settings.vsync = options.vsync;
  settings.fps = options.fps;
  settings.screenshot = options.screenshot;
  settings.script = options.script;
  return game::Game::Run(settings);
}
