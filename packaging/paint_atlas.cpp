// Paints the game's sprite atlas with the desktop's fonts and writes it, compressed, for the
// browser build to ship (platform/render/ShippedAtlas):
//   paint_atlas FILE
#include <cstdio>
#include <exception>

#include "game/scene/SpriteTable.h"
#include "platform/render/ShippedAtlas.h"
#include "platform/render/SpriteAtlas.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: paint_atlas FILE\n", stderr);
    return 2;
  }
  try {
    const auto entries = game::SpriteTable::Entries();
    platform::ShippedAtlas::Write(entries, platform::SpriteAtlas::Build(entries), argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "paint_atlas: %s\n", error.what());
    return 1;
  }
  return 0;
}
