#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/Font.h"
#include "platform/render/FontFiles.h"
#include "platform/render/SoftRim.h"

namespace platform {
namespace {

// The emoji font's bitmaps come in one size; this point size selects it.
constexpr int EmojiPointSize = 109;
constexpr int AtlasWidth = 1024;
constexpr int Padding = 2;

Image GlyphArt(const Font& font, const SpriteArt& art) {
  if (!font.HasGlyph(Font::FirstCodePoint(art.glyph))) {
    Log::Warning("The emoji font has no glyph for the sprite " + std::string(art.name) + "; it is drawn as a disc.");
    Image disc(128, 128);
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        if (std::hypot(x - 63.5f, y - 63.5f) <= 60) disc.SetPixel(x, y, {0.6f, 0.6f, 0.6f, 1});
      }
    }
    return disc;
  }
  Image image = font.Render(art.glyph, Color::White());
  if (!art.overlay.empty() && font.HasGlyph(Font::FirstCodePoint(art.overlay))) {
    image.Draw(font.Render(art.overlay, Color::White()), static_cast<int>(art.overlayX * image.Width()),
               static_cast<int>(art.overlayY * image.Height()), art.overlayScale);
  }
  return image;
}

}  // namespace

SpriteAtlas SpriteAtlas::Build(std::span<const SpriteArt> entries) {
  std::optional<Font> font;
  struct Piece {
    std::string name;
    Image image;
    int border;
  };
  std::vector<Piece> pieces;
  for (const SpriteArt& art : entries) {
    if (art.paint) {
      pieces.push_back({std::string(art.name), art.paint(), art.border});
    } else {
      if (!font) font.emplace(FontFiles::Emoji(), EmojiPointSize);
      pieces.push_back({std::string(art.name), GlyphArt(*font, art), 0});
    }
    if (art.rim.a > 0) pieces.back().image = SoftRim::Around(pieces.back().image, art.rim);
  }
  // Shelves: left to right, a new shelf when a row is full.
  SpriteAtlas atlas;
  int x = Padding, y = Padding, shelf = 0;
  for (const Piece& piece : pieces) {
    if (x + piece.image.Width() + Padding > AtlasWidth) {
      x = Padding;
      y += shelf + Padding;
      shelf = 0;
    }
    atlas._sprites[piece.name] = {x, y, piece.image.Width(), piece.image.Height(), piece.border};
    x += piece.image.Width() + Padding;
    shelf = std::max(shelf, piece.image.Height());
  }
  atlas._pixels = Image(AtlasWidth, y + shelf + Padding);
  for (const Piece& piece : pieces) {
    const AtlasSprite& at = atlas._sprites[piece.name];
    for (int row = 0; row < at.height; ++row) {
      std::memcpy(&atlas._pixels.MutableBytes()[(static_cast<std::size_t>(at.y + row) * AtlasWidth + at.x) * 4],
                  &piece.image.Bytes()[static_cast<std::size_t>(row) * at.width * 4],
                  static_cast<std::size_t>(at.width) * 4);
    }
  }
  return atlas;
}

const AtlasSprite* SpriteAtlas::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace platform
