#include "platform/render/SpriteAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/render/Font.h"
#include "platform/render/FontFiles.h"
#include "platform/render/Painter.h"
#include "platform/render/SoftRim.h"
#include "platform/render/SpriteAtlasCache.h"

namespace platform {
namespace {

// The emoji font's bitmaps come in one size; this point size selects it.
constexpr int EmojiPointSize = 109;
constexpr int AtlasWidth = 1024;
constexpr int Padding = 2;
constexpr int ShapeSize = 128;
constexpr int InitialPointSize = 64;

// A font of FontFiles, or none when there is none or it does not open.
std::unique_ptr<Font> OpenFont(const std::optional<std::filesystem::path>& file, int pointSize) {
  if (!file) return nullptr;
  try {
    return std::make_unique<Font>(*file, pointSize);
  } catch (const IOException& error) {
    Log::Warning(error.what());
    return nullptr;
  }
}

// A colour of its own for each glyph, so that the poses of one face share it: the hue from a
// hash of its bytes (FNV-1a).
Color ColorOf(std::string_view glyph) {
  std::uint32_t hash = 2166136261u;
  for (const char c : glyph) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  const float hue = static_cast<float>(hash % 360) / 60;
  const auto channel = [&](float offset) {
    const float k = std::fmod(offset + hue, 6.0f);
    return 0.85f - 0.85f * 0.6f * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
  };
  return {channel(5), channel(3), channel(1), 1};
}

// What stands in for a glyph that cannot be drawn from the emoji font: a disc in the glyph's
// own colour with the initial of the sprite's name, when a text font can draw it.
Image Shape(const SpriteArt& art, std::unique_ptr<Font>& textFont) {
  const Color color = ColorOf(art.glyph);
  const std::string_view name = art.name;
  Image shape = Painter::Paint(ShapeSize, ShapeSize, [&](float x, float y) {
    return std::hypot(x - ShapeSize / 2.0f, y - ShapeSize / 2.0f) <= ShapeSize * 0.47f ? color : Color::Clear();
  });
  if (!textFont || name.empty()) return shape;
  try {
    const Image initial = textFont->Render(name.substr(0, 1), Color::White());
    shape.Draw(initial, (ShapeSize - initial.Width()) / 2, (ShapeSize - initial.Height()) / 2);
  } catch (const IOException& error) {
    Log::Warning(error.what());
    textFont.reset();
  }
  return shape;
}

// The glyph of `art` drawn from the emoji font, with its overlay; none when the font lacks it.
std::optional<Image> GlyphArt(const Font& font, const SpriteArt& art) {
  if (!font.HasGlyph(Font::FirstCodePoint(art.glyph))) {
    Log::Warning("The emoji font has no glyph for the sprite " + std::string(art.name) +
                 "; it is drawn as a plain shape.");
    return std::nullopt;
  }
  Image image = font.Render(art.glyph, Color::White());
  if (!art.overlay.empty() && font.HasGlyph(Font::FirstCodePoint(art.overlay))) {
    image.Draw(font.Render(art.overlay, Color::White()), static_cast<int>(art.overlayX * image.Width()),
               static_cast<int>(art.overlayY * image.Height()), art.overlayScale);
  }
  return image;
}

// The sprites of a table, where each one lies, and the image that holds them all.
struct Painted {
  std::vector<AtlasSprite> sprites;
  Image pixels;
};

Painted Paint(std::span<const SpriteArt> entries) {
  // Both opened on the first glyph sprite; a shape stands in for every glyph once the emoji
  // font is missing or has failed to draw one.
  bool fontsOpened = false;
  std::unique_ptr<Font> emojiFont, textFont;
  std::vector<Image> pieces;
  for (const SpriteArt& art : entries) {
    if (art.paint) {
      pieces.push_back(art.paint());
    } else {
      if (!fontsOpened) {
        emojiFont = OpenFont(FontFiles::Emoji(), EmojiPointSize);
        textFont = OpenFont(FontFiles::Text(), InitialPointSize);
        fontsOpened = true;
      }
      std::optional<Image> glyph;
      try {
        if (emojiFont) glyph = GlyphArt(*emojiFont, art);
      } catch (const IOException& error) {
        Log::Warning(std::string(error.what()) + "; the sprites' glyphs are drawn as plain shapes.");
        emojiFont.reset();
      }
      pieces.push_back(glyph ? std::move(*glyph) : Shape(art, textFont));
    }
    if (art.rim.a > 0) pieces.back() = SoftRim::Around(pieces.back(), art.rim);
  }
  // Shelves: left to right, a new shelf when a row is full.
  Painted painted;
  int x = Padding, y = Padding, shelf = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Image& piece = pieces[i];
    if (x + piece.Width() + Padding > AtlasWidth) {
      x = Padding;
      y += shelf + Padding;
      shelf = 0;
    }
    painted.sprites.push_back({x, y, piece.Width(), piece.Height(), entries[i].paint ? entries[i].border : 0});
    x += piece.Width() + Padding;
    shelf = std::max(shelf, piece.Height());
  }
  painted.pixels = Image(AtlasWidth, y + shelf + Padding);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const AtlasSprite& at = painted.sprites[i];
    for (int row = 0; row < at.height; ++row) {
      std::memcpy(&painted.pixels.MutableBytes()[(static_cast<std::size_t>(at.y + row) * AtlasWidth + at.x) * 4],
                  &pieces[i].Bytes()[static_cast<std::size_t>(row) * at.width * 4],
                  static_cast<std::size_t>(at.width) * 4);
    }
  }
  return painted;
}

}  // namespace

struct SpriteAtlas::PixelStore {
  std::mutex lock;
  // Until it is let go of.
  std::shared_ptr<const Image> held;
  // The image last handed out, while some caller still holds it.
  std::weak_ptr<const Image> lent;
  Remake remake;
};

SpriteAtlas::SpriteAtlas(std::span<const SpriteArt> entries, std::span<const AtlasSprite> sprites, Image pixels,
                         Remake remake)
    : _pixels(std::make_shared<PixelStore>()) {
  _pixels->held = std::make_shared<const Image>(std::move(pixels));
  _pixels->remake = std::move(remake);
  for (std::size_t i = 0; i < entries.size() && i < sprites.size(); ++i)
    _sprites[std::string(entries[i].name)] = sprites[i];
}

SpriteAtlas SpriteAtlas::Build(std::span<const SpriteArt> entries, Remake remake) {
  Painted painted = Paint(entries);
  if (!remake) remake = [entries] { return Paint(entries).pixels; };
  return {entries, painted.sprites, std::move(painted.pixels), std::move(remake)};
}

std::shared_ptr<const Image> SpriteAtlas::Pixels() const {
  const std::lock_guard guard(_pixels->lock);
  if (_pixels->held) return _pixels->held;
  std::shared_ptr<const Image> pixels = _pixels->lent.lock();
  if (!pixels) {
    pixels = std::make_shared<const Image>(_pixels->remake());
    _pixels->lent = pixels;
  }
  return pixels;
}

void SpriteAtlas::LetGoOfPixels() const noexcept {
  const std::lock_guard guard(_pixels->lock);
  if (_pixels->held) _pixels->lent = std::exchange(_pixels->held, nullptr);
}

// Null for an unknown name; otherwise the pointer is good for as long as the atlas lives.
const AtlasSprite* SpriteAtlas::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

std::shared_future<SpriteAtlas> SpriteAtlas::BuildLater(std::span<const SpriteArt> entries, std::launch when,
                                                        std::optional<std::filesystem::path> cacheFile) {
  auto make = [entries, cacheFile = std::move(cacheFile)] {
    return cacheFile ? SpriteAtlasCache::LoadOrBuild(entries, *cacheFile) : Build(entries);
  };
  if (when != std::launch::async) return std::async(when, std::move(make)).share();
  return std::async(std::launch::async,
                    [make = std::move(make)] {
                      SpriteAtlas atlas = make();
                      // A font that fails to open leaves SDL an error text in this thread's storage, which SDL
                      // frees only for threads of its own.
                      SDL_TLSCleanup();
                      return atlas;
                    })
      .share();
}

}  // namespace platform
