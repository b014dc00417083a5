// Draws the game's icon, the panda of its sprite atlas, as square PNGs in the folders of an
// icon theme:
//   render_icon FOLDER 16 48 ...   writes FOLDER/16x16/apps/gustpanda.png, FOLDER/48x48/...
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "game/scene/SpriteTable.h"
#include "platform/render/Png.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/text/NumberText.h"

namespace {

// The sprite's pixels out of the atlas.
platform::Image Cut(const platform::SpriteAtlas& atlas, const platform::AtlasSprite& sprite) {
  platform::Image piece(sprite.width, sprite.height);
  piece.Draw(*atlas.Pixels(), -sprite.x, -sprite.y);
  return piece;
}

// `art` scaled to fit a square of `size` pixels, centred on a transparent background.
platform::Image Fit(const platform::Image& art, int size) {
  const float scale = static_cast<float>(size) / static_cast<float>(std::max(art.Width(), art.Height()));
  platform::Image icon(size, size);
  icon.Draw(art, static_cast<int>((size - art.Width() * scale) / 2),
            static_cast<int>((size - art.Height() * scale) / 2), scale);
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: render_icon FOLDER SIZE...\n", stderr);
    return 2;
  }
  try {
    const platform::SpriteAtlas atlas = platform::SpriteAtlas::Build(game::SpriteTable::Entries());
    const platform::AtlasSprite* panda = atlas.Find("Panda");
    if (!panda) throw std::runtime_error("the atlas has no Panda sprite");
    const platform::Image art = Cut(atlas, *panda);
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
      const std::optional<std::int32_t> size = platform::ParseInt32(argv[i]);
      if (!size || *size < 1 || *size > 1024) throw std::runtime_error(std::string("not an icon size: ") + argv[i]);
      const std::string name = std::to_string(*size) + "x" + std::to_string(*size);
      const std::filesystem::path file = folder / name / "apps" / "gustpanda.png";
      std::filesystem::create_directories(file.parent_path());
      platform::Png::Write(file, Fit(art, *size));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "render_icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
