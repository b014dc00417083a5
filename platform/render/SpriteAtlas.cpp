#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/render/Font.h"
#include "platform/render/FontFiles.h"

namespace platform {
namespace {

// The emoji font's bitmaps come in one size; this point size selects it.
constexpr int EmojiPointSize = 109;
constexpr int AtlasWidth = 1024;
constexpr int Padding = 2;
constexpr int Samples = 4;

using ShapeFunction = std::function<Color(float x, float y)>;

// Draws a shape of `width` x `height` pixels, smoothing its edges by sampling each pixel
// Samples x Samples times.
Image Paint(int width, int height, const ShapeFunction& shape) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          const Color c = shape(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      if (a > 0) image.SetPixel(x, y, {r / a, g / a, b / a, a / (Samples * Samples)});
    }
  }
  return image;
}

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

Color Shaded(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// A ball of radius 62 on 128 x 128 pixels, coloured by `surface` inside, with a darker rim.
Image Ball(const std::function<Color(float dx, float dy, float distance)>& surface) {
  return Paint(128, 128, [&](float x, float y) {
    const float d = Distance(x, y, 64, 64);
    if (d > 62) return Color::Clear();
    const Color c = surface(x - 64, y - 64, d);
    return d > 58 ? Shaded(c, 0.75f) : c;
  });
}

Image BeachBallArt() {
  static constexpr Color segments[] = {{0.90f, 0.15f, 0.15f}, {1, 1, 1}, {0.15f, 0.45f, 0.90f}, {1, 1, 1},
                                       {1.0f, 0.85f, 0.10f},  {1, 1, 1}};
  return Ball([](float dx, float dy, float d) {
    if (d < 10) return Color::White();
    const float turn = (std::atan2(dy, dx) + std::numbers::pi_v<float>) / (2 * std::numbers::pi_v<float>);
    return segments[std::min(5, static_cast<int>(turn * 6))];
  });
}

Image RedWhiteBallArt() {
  return Ball([](float, float dy, float d) {
    if (d < 11) return Color::White();
    if (d < 17 || std::abs(dy) < 5) return Color(0.1f, 0.1f, 0.1f);
    return dy < 0 ? Color(0.86f, 0.12f, 0.12f) : Color::White();
  });
}

Image RoundedRectArt(int size, int radius) {
  return Paint(size, size, [=](float x, float y) {
    const float inner = size - radius;
    const float cx = std::clamp(x, static_cast<float>(radius), inner);
    const float cy = std::clamp(y, static_cast<float>(radius), inner);
    return Distance(x, y, cx, cy) <= radius - 1 ? Color::White() : Color::Clear();
  });
}

Image StreakArt() {
  return Paint(128, 16, [](float x, float y) {
    const float along = std::pow(std::sin(std::numbers::pi_v<float> * x / 128), 0.7f);
    const float across = std::clamp(1 - std::abs(y - 8) / 6, 0.0f, 1.0f);
    return Color(1, 1, 1, along * across);
  });
}

Image BeadArt() {
  return Paint(64, 64, [](float x, float y) {
    const float d = Distance(x, y, 32, 32);
    if (d > 30) return Color::Clear();
    const float light = 1 - std::min(1.0f, Distance(x, y, 22, 22) / 40);
    return Shaded({0.78f, 0.48f, 0.22f}, 0.55f + 0.55f * light);
  });
}

Image BranchArt() {
  static constexpr Color bark{0.45f, 0.29f, 0.14f};
  static constexpr Color leaf{0.30f, 0.65f, 0.20f};
  struct Leaf {
    float x, y, angle;
  };
  static constexpr Leaf leaves[] = {{70, 16, -0.6f}, {120, 48, 0.6f}, {170, 18, -0.5f}, {215, 44, 0.5f}};
  return Paint(256, 64, [](float x, float y) {
    for (const Leaf& l : leaves) {
      const float dx = x - l.x, dy = y - l.y;
      const float u = dx * std::cos(l.angle) + dy * std::sin(l.angle);
      const float v = -dx * std::sin(l.angle) + dy * std::cos(l.angle);
      if ((u * u) / (18 * 18) + (v * v) / (8 * 8) <= 1) return Shaded(leaf, 0.85f + 0.3f * (v < 0));
    }
    const float middle = 32 + 4 * std::sin(x / 40);
    const float half = 12 - 8 * (x / 256);
    if (std::abs(y - middle) > half || x > 250) return Color::Clear();
    return Shaded(bark, 0.8f + 0.3f * (y < middle));
  });
}

Image ShapeArt(SpriteShape shape, int& border) {
  border = 0;
  switch (shape) {
    case SpriteShape::Square:
      return Paint(8, 8, [](float, float) { return Color::White(); });
    case SpriteShape::Circle:
      return Paint(128, 128,
                   [](float x, float y) { return Distance(x, y, 64, 64) <= 62 ? Color::White() : Color::Clear(); });
    case SpriteShape::RoundedRect:
      border = 32;
      return RoundedRectArt(96, 32);
    case SpriteShape::Streak:
      return StreakArt();
    case SpriteShape::Bead:
      return BeadArt();
    case SpriteShape::Branch:
      return BranchArt();
    case SpriteShape::BeachBall:
      return BeachBallArt();
    case SpriteShape::RedWhiteBall:
      return RedWhiteBallArt();
    case SpriteShape::Glyph:
      break;
  }
  throw ArgumentException("Not a drawn shape.");
}

Image GlyphArt(const Font& font, const SpriteArt& art) {
  if (!font.HasGlyph(Font::FirstCodePoint(art.glyph))) {
    Log::Warning("The emoji font has no glyph for the sprite " + std::string(art.name) + "; it is drawn as a disc.");
    return Paint(128, 128, [](float x, float y) {
      return Distance(x, y, 64, 64) <= 60 ? Color(0.6f, 0.6f, 0.6f) : Color::Clear();
    });
  }
  Image image = font.Render(art.glyph, Color::White());
  if (!art.overlay.empty() && font.HasGlyph(Font::FirstCodePoint(art.overlay))) {
    image.Draw(font.Render(art.overlay, Color::White()), static_cast<int>(art.overlayX * image.Width()),
               static_cast<int>(art.overlayY * image.Height()), art.overlayScale);
  }
  return image;
}

}  // namespace
const SpriteAtlas& SpriteAtlas::Instance() {
  static const SpriteAtlas atlas = Build(SpriteTable::Entries());
  return atlas;
}

SpriteAtlas SpriteAtlas::Build(std::span<const SpriteArt> entries) {
  std::optional<Font> font;
  struct Piece {
    std::string name;
    Image image;
    int border;
  };
  std::vector<Piece> pieces;
  for (const SpriteArt& art : entries) {
    int border = 0;
    if (art.shape == SpriteShape::Glyph) {
      if (!font) font.emplace(FontFiles::Emoji(), EmojiPointSize);
      pieces.push_back({std::string(art.name), GlyphArt(*font, art), 0});
    } else {
      Image image = ShapeArt(art.shape, border);
      pieces.push_back({std::string(art.name), std::move(image), border});
    }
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
