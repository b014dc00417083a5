#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Image.h"
#include "platform/render/SpriteTable.h"

namespace platform {

// Where a sprite lies in the atlas image, in pixels; `border` pixels at each edge keep their
// size when the sprite is stretched (0: the whole sprite stretches).
struct AtlasSprite {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int border = 0;
};

// Every sprite of the game in one image, drawn once: the emoji glyphs of the sprite table
// rendered from the emoji font, and its shapes drawn here. A glyph the font lacks is drawn
// as a grey disc, and logged.
class SpriteAtlas {
 public:
  // The game's atlas, made on first use from SpriteTable. Throws IOException when the emoji
  // font cannot be read.
  static const SpriteAtlas& Instance();
  static SpriteAtlas Build(std::span<const SpriteArt> entries);

  const AtlasSprite* Find(std::string_view name) const;
  const Image& Pixels() const noexcept { return _pixels; }

 private:
  Image _pixels;
  std::map<std::string, AtlasSprite, std::less<>> _sprites;
};

}  // namespace platform
