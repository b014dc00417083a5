#include "platform/render/ShapePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <span>

#include "platform/base/Exceptions.h"
#include "platform/base/Vector2.h"

namespace platform {
namespace {

constexpr int Samples = 4;
constexpr float Pi = std::numbers::pi_v<float>;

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

constexpr Color Hex(unsigned rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// The palette of the scenery.
constexpr Color Bark = Hex(0x7A4E2D);
constexpr Color LeafDark = Hex(0x4C9A2A);
constexpr Color LeafLight = Hex(0x6FBF3B);
constexpr Color Fur = Hex(0xF7F7F4);
constexpr Color FurDark = Hex(0x24252B);

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

Color Shaded(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Distance from (x, y) to the segment from a to b.
float SegmentDistance(float x, float y, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = Clamp01(((x - a.x) * ab.x + (y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y));
  return Distance(x, y, a.x + ab.x * t, a.y + ab.y * t);
}

// Distance from (x, y) to a rectangle from (left, top) to (right, bottom) with rounded
// corners of `radius`: 0 on and inside its outline's inner core, growing outside.
float RoundedBoxDistance(float x, float y, float left, float top, float right, float bottom, float radius) {
  const float cx = std::clamp(x, left + radius, right - radius);
  const float cy = std::clamp(y, top + radius, bottom - radius);
  return Distance(x, y, cx, cy) - radius;
}

// Whether (x, y) lies inside the polygon (even-odd rule).
bool InsidePolygon(float x, float y, std::span<const Vector2> points) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The ten corners of a five-pointed star around (cx, cy), its first point straight up.
std::array<Vector2, 10> StarPoints(float cx, float cy, float outer, float inner) {
  std::array<Vector2, 10> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = -Pi / 2 + i * Pi / 5;
    const float radius = i % 2 == 0 ? outer : inner;
    points[i] = {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
  }
  return points;
}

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
    const float turn = (std::atan2(dy, dx) + Pi) / (2 * Pi);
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
    return RoundedBoxDistance(x, y, 0, 0, size, size, radius) <= -1 ? Color::White() : Color::Clear();
  });
}

Image StreakArt() {
  return Paint(128, 16, [](float x, float y) {
    const float along = std::pow(std::sin(Pi * x / 128), 0.7f);
    const float across = Clamp01(1 - std::abs(y - 8) / 6);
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

// A pointed leaf along the segment from `base` to `tip`, `width` wide at its middle.
struct LeafShape {
  Vector2 base, tip;
  float width;
  bool light;
};

// The leaf's colour at (x, y), or nothing outside it: lit on one half, a darker midrib.
std::optional<Color> LeafAt(const LeafShape& leaf, float x, float y) {
  const Vector2 axis = leaf.tip - leaf.base;
  const float length = std::hypot(axis.x, axis.y);
  const float u = ((x - leaf.base.x) * axis.x + (y - leaf.base.y) * axis.y) / (length * length);
  const float v = (-(x - leaf.base.x) * axis.y + (y - leaf.base.y) * axis.x) / length;
  if (u < 0 || u > 1) return std::nullopt;
  // Clamped: just below u = 1 the sine can round below zero, and its power would be NaN.
  const float half = leaf.width / 2 * std::pow(std::max(0.0f, std::sin(Pi * u)), 0.8f);
  if (std::abs(v) > half) return std::nullopt;
  const Color base = leaf.light ? LeafLight : LeafDark;
  if (std::abs(v) < 1.2f && u < 0.9f) return Shaded(base, 0.75f);
  return Shaded(base, v < 0 ? 1.08f : 0.92f);
}

// A bark limb along the points of `path`, `thick` at its start, tapering to `thin`.
float LimbDistance(float x, float y, std::span<const Vector2> path, float thick, float thin, float& along) {
  float best = 1e9f;
  float total = 0;
  for (std::size_t i = 0; i + 1 < path.size(); ++i)
    total += std::hypot(path[i + 1].x - path[i].x, path[i + 1].y - path[i].y);
  float walked = 0;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vector2 a = path[i], b = path[i + 1];
    const float segment = std::hypot(b.x - a.x, b.y - a.y);
    const Vector2 ab = b - a;
    const float t = Clamp01(((x - a.x) * ab.x + (y - a.y) * ab.y) / (segment * segment));
    const float fraction = (walked + t * segment) / total;
    const float radius = thick + (thin - thick) * fraction;
    const float d = Distance(x, y, a.x + ab.x * t, a.y + ab.y * t) - radius;
    if (d < best) {
      best = d;
      along = fraction;
    }
    walked += segment;
  }
  return best;
}

Color BarkAt(float shade, float x) {
  // Faint grain along the limb.
  const float grain = 0.06f * std::sin(x * 0.35f) * std::sin(x * 0.11f + 1.7f);
  return Shaded(Bark, 0.82f + 0.3f * shade + grain);
}

// The panda's perch: a long limb across the picture with two tufts of leaves.
constexpr Vector2 PerchLimb[] = {{0, 52}, {170, 46}, {340, 54}, {500, 44}};

// Where the perch's limb lies: its distance (negative inside) and lighting, at a point of the
// perch's picture; left of the picture it goes on straight at its full thickness.
float PerchLimbAt(float x, float y, bool& lit) {
  float along = 0;
  const float d = x < 0 ? std::abs(y - 52) - 15 : LimbDistance(x, y, PerchLimb, 15, 8, along);
  // Lit from above: the upper half of the limb is lighter.
  lit = y < 52 - 8 * along;
  return d;
}

Image BranchArt() {
  static constexpr LeafShape leaves[] = {
      {{96, 44}, {70, 6}, 26, true},     {{104, 46}, {134, 10}, 24, false}, {{110, 50}, {150, 40}, 20, true},
      {{382, 50}, {356, 10}, 24, false}, {{390, 50}, {420, 12}, 26, true},  {{396, 52}, {436, 60}, 20, false},
      {{470, 46}, {506, 30}, 20, true},
  };
  return Paint(512, 96, [](float x, float y) {
    for (const LeafShape& leaf : leaves) {
      if (const auto c = LeafAt(leaf, x, y)) return *c;
    }
    bool lit = false;
    if (PerchLimbAt(x, y, lit) > 0) return Color::Clear();
    return BarkAt(lit ? 1.0f : 0.3f, x);
  });
}

// More of the perch's limb, without leaves: laid over the perch's left end on wide views, its
// last pixels fading out over the perch's limb, which it copies there.
Image LimbArt() {
  // Its right end lies this many pixels into the perch's picture; it fades out over the last.
  static constexpr float overlap = 43, fade = 40;
  return Paint(512, 96, [](float x, float y) {
    const float perchX = x - 512 + overlap;
    bool lit = false;
    if (PerchLimbAt(perchX, y, lit) > 0) return Color::Clear();
    Color bark = BarkAt(lit ? 1.0f : 0.3f, perchX);
    bark.a = Clamp01((512 - x) / fade);
    return bark;
  });
}

// A leafy bough that grows from the left edge of its picture into the view; its centre sits on
// the edge of the screen, so only its right half shows.
Image BoughArt() {
  static constexpr Vector2 limb[] = {{0, 96}, {90, 104}, {180, 126}, {250, 150}};
  static constexpr Vector2 twig[] = {{120, 110}, {170, 70}, {205, 52}};
  static constexpr LeafShape leaves[] = {
      {{140, 112}, {150, 160}, 30, false}, {{150, 112}, {196, 176}, 28, true},  {{170, 120}, {228, 188}, 26, false},
      {{196, 132}, {246, 126}, 26, true},  {{214, 140}, {250, 176}, 24, false}, {{160, 82}, {146, 36}, 26, true},
      {{176, 68}, {218, 30}, 26, false},   {{194, 58}, {246, 62}, 24, true},    {{132, 104}, {116, 58}, 24, false},
      {{200, 56}, {226, 96}, 24, false},   {{230, 146}, {252, 208}, 22, true},  {{104, 104}, {96, 150}, 24, true},
  };
  return Paint(256, 256, [](float x, float y) {
    for (const LeafShape& leaf : leaves) {
      if (const auto c = LeafAt(leaf, x, y)) return *c;
    }
    float along = 0;
    if (LimbDistance(x, y, limb, 14, 5, along) <= 0) return BarkAt(y < 100 + 50 * along ? 1.0f : 0.3f, x);
    if (LimbDistance(x, y, twig, 6, 3, along) <= 0) return BarkAt(0.7f, x);
    return Color::Clear();
  });
}

// A soft cloud of overlapping puffs with a flat, slightly shaded base.
Image CloudArt() {
  struct Puff {
    float x, y, r;
  };
  static constexpr Puff puffs[] = {{60, 84, 34}, {104, 64, 44}, {156, 56, 50}, {204, 76, 38}, {232, 94, 22}};
  return Paint(256, 128, [](float x, float y) {
    if (y > 116) return Color::Clear();
    float inside = -1e9f;
    for (const Puff& p : puffs) inside = std::max(inside, p.r - Distance(x, y, p.x, p.y));
    // A flat bottom joining the puffs.
    if (x > 40 && x < 238 && y > 84) inside = std::max(inside, std::min({116 - y, x - 40, 238 - x}));
    if (inside <= 0) return Color::Clear();
    const float edge = Clamp01(inside / 6);
    const float shade = 1 - 0.07f * Clamp01((y - 70) / 46);
    return Color(shade, shade, std::min(1.0f, shade + 0.04f), 0.95f * edge);
  });
}

Image LeafArt() {
  static constexpr LeafShape leaf{{4, 16}, {60, 16}, 26, true};
  return Paint(64, 32, [](float x, float y) { return LeafAt(leaf, x, y).value_or(Color::Clear()); });
}

Image StarArt() {
  const auto points = StarPoints(32, 34, 30, 13);
  return Paint(64, 64, [&](float x, float y) {
    if (!InsidePolygon(x, y, points)) return Color::Clear();
    const float light = 1 - Clamp01(Distance(x, y, 28, 28) / 30);
    return Color::Lerp(Hex(0xFFB300), Hex(0xFFF2A8), light);
  });
}

// A soft round glow, bright in the middle and fading to nothing at the rim.
Image GlowArt() {
  return Paint(64, 64, [](float x, float y) {
    const float d = Distance(x, y, 32, 32) / 31;
    return Color(1, 1, 1, std::pow(Clamp01(1 - d), 2.0f));
  });
}

// The panda from the neck down, sitting: black shoulders, arms and legs, a white belly. The
// face is the emoji, laid over the top of this picture.
Image PandaBodyArt() {
  return Paint(256, 256, [](float x, float y) {
    // Legs in front, soles with pads.
    for (const float legX : {76.0f, 180.0f}) {
      if (Distance(x, (y - 218) * 1.3f + 218, legX, 218) <= 42) {
        if (Distance(x, (y - 226) * 1.2f + 226, legX, 226) < 17) return Hex(0x55565E);
        return Shaded(FurDark, 1.0f + 0.3f * Clamp01((214 - y) / 30));
      }
    }
    // Arms held at the sides of the belly.
    for (const float side : {-1.0f, 1.0f}) {
      const Vector2 shoulder{128 + side * 78, 96}, paw{128 + side * 52, 168};
      if (SegmentDistance(x, y, shoulder, paw) <= 24) return Shaded(FurDark, 1.1f + 0.15f * (y < 120));
    }
    // Pear-shaped: wider towards the bottom.
    const float halfWidth = 80 + 16 * Clamp01((y - 90) / 100);
    if (Distance((x - 128) * 86 / halfWidth + 128, (y - 146) * 0.96f + 146, 128, 146) > 86) return Color::Clear();
    // The black band over the shoulders.
    if (y < 80 + 0.0045f * (x - 128) * (x - 128)) return FurDark;
    const float light = 1 - Clamp01(Distance(x, y, 118, 128) / 110);
    return Shaded(Fur, 0.84f + 0.16f * light);
  });
}

// A panel card with a soft shadow below it; the corners keep their size when stretched.
Image CardArt(int& border) {
  border = 48;
  return Paint(128, 128, [](float x, float y) {
    const float card = RoundedBoxDistance(x, y, 14, 10, 114, 110, 28);
    if (card <= 0) return Color::White();
    const float shadow = RoundedBoxDistance(x, y, 14, 15, 114, 115, 28);
    return Color(0.05f, 0.15f, 0.3f, 0.22f * std::pow(Clamp01(1 - shadow / 12), 2.0f));
  });
}

// A pill button with a darker lip at its bottom and a soft shadow; tinted by its widget.
Image ButtonArt(int& border) {
  border = 48;
  return Paint(128, 128, [](float x, float y) {
    const float face = RoundedBoxDistance(x, y, 12, 12, 116, 110, 40);
    if (face <= 0) return y > 100 ? Shaded(Color::White(), 0.84f) : Color::White();
    const float shadow = RoundedBoxDistance(x, y, 12, 16, 116, 116, 40);
    return Color(0.05f, 0.15f, 0.3f, 0.25f * std::pow(Clamp01(1 - shadow / 10), 2.0f));
  });
}

// A round button face with a soft shadow.
Image RoundButtonArt() {
  return Paint(128, 128, [](float x, float y) {
    if (Distance(x, y, 64, 62) <= 52) return Color::White();
    const float shadow = Distance(x, y, 64, 67) - 52;
    return Color(0.05f, 0.15f, 0.3f, 0.25f * std::pow(Clamp01(1 - shadow / 10), 2.0f));
  });
}

// Icons: white shapes on 128 x 128 pixels, tinted by the widget that shows them.
Image Icon(const std::function<bool(float x, float y)>& inside) {
  return Paint(128, 128, [&](float x, float y) { return inside(x, y) ? Color::White() : Color::Clear(); });
}

bool Speaker(float x, float y) {
  static constexpr Vector2 cone[] = {{26, 48}, {46, 48}, {72, 24}, {72, 104}, {46, 80}, {26, 80}};
  return InsidePolygon(x, y, cone) || RoundedBoxDistance(x, y, 22, 46, 48, 82, 6) <= 0;
}

bool SoundIcon(float x, float y) {
  if (Speaker(x, y)) return true;
  const float d = Distance(x, y, 70, 64);
  const bool right = x > 78;
  return right && ((d > 20 && d < 29) || (d > 38 && d < 47)) && std::abs(y - 64) < 0.8f * (x - 62);
}

bool NoSoundIcon(float x, float y) {
  return Speaker(x, y) || SegmentDistance(x, y, {84, 46}, {112, 82}) <= 6 ||
         SegmentDistance(x, y, {84, 82}, {112, 46}) <= 6;
}

bool PauseIcon(float x, float y) {
  return RoundedBoxDistance(x, y, 34, 26, 56, 102, 7) <= 0 || RoundedBoxDistance(x, y, 72, 26, 94, 102, 7) <= 0;
}

bool PlayIcon(float x, float y) {
  static constexpr Vector2 triangle[] = {{40, 24}, {104, 64}, {40, 104}};
  return InsidePolygon(x, y, triangle);
}

bool StarIcon(float x, float y) { return InsidePolygon(x, y, StarPoints(64, 68, 52, 22)); }

bool PodiumIcon(float x, float y) {
  return RoundedBoxDistance(x, y, 46, 34, 82, 104, 4) <= 0 || RoundedBoxDistance(x, y, 14, 58, 44, 104, 4) <= 0 ||
         RoundedBoxDistance(x, y, 84, 72, 114, 104, 4) <= 0;
}

bool MedalIcon(float x, float y) {
  static constexpr Vector2 ribbonLeft[] = {{36, 14}, {56, 14}, {70, 56}, {54, 62}};
  static constexpr Vector2 ribbonRight[] = {{72, 14}, {92, 14}, {74, 62}, {58, 56}};
  const float d = Distance(x, y, 64, 82);
  return (d <= 32 && !(d > 21 && d < 25)) || InsidePolygon(x, y, ribbonLeft) || InsidePolygon(x, y, ribbonRight);
}

bool CrossIcon(float x, float y) {
  return SegmentDistance(x, y, {36, 36}, {92, 92}) <= 10 || SegmentDistance(x, y, {36, 92}, {92, 36}) <= 10;
}

}  // namespace

Image ShapePainter::Paint(SpriteShape shape, int& border) {
  border = 0;
  switch (shape) {
    case SpriteShape::Square:
      // Large enough that a fill stretched over the screen keeps a sharp edge (the smoothing
      // of a stretched sprite blurs half a source pixel at its rim).
      return platform::Paint(32, 32, [](float, float) { return Color::White(); });
    case SpriteShape::Circle:
      return platform::Paint(
          128, 128, [](float x, float y) { return Distance(x, y, 64, 64) <= 62 ? Color::White() : Color::Clear(); });
    case SpriteShape::RoundedRect:
      border = 32;
      return RoundedRectArt(96, 32);
    case SpriteShape::Streak:
      return StreakArt();
    case SpriteShape::Bead:
      return BeadArt();
    case SpriteShape::Branch:
      return BranchArt();
    case SpriteShape::Bough:
      return BoughArt();
    case SpriteShape::Limb:
      return LimbArt();
    case SpriteShape::BeachBall:
      return BeachBallArt();
    case SpriteShape::RedWhiteBall:
      return RedWhiteBallArt();
    case SpriteShape::Cloud:
      return CloudArt();
    case SpriteShape::Leaf:
      return LeafArt();
    case SpriteShape::Star:
      return StarArt();
    case SpriteShape::Glow:
      return GlowArt();
    case SpriteShape::PandaBody:
      return PandaBodyArt();
    case SpriteShape::Card:
      return CardArt(border);
    case SpriteShape::Button:
      return ButtonArt(border);
    case SpriteShape::RoundButton:
      return RoundButtonArt();
    case SpriteShape::IconSound:
      return Icon(SoundIcon);
    case SpriteShape::IconNoSound:
      return Icon(NoSoundIcon);
    case SpriteShape::IconPause:
      return Icon(PauseIcon);
    case SpriteShape::IconPlay:
      return Icon(PlayIcon);
    case SpriteShape::IconStar:
      return Icon(StarIcon);
    case SpriteShape::IconPodium:
      return Icon(PodiumIcon);
    case SpriteShape::IconMedal:
      return Icon(MedalIcon);
    case SpriteShape::IconCross:
      return Icon(CrossIcon);
    case SpriteShape::Glyph:
      break;
  }
  throw ArgumentException("Not a drawn shape.");
}

}  // namespace platform
