#include "game/art/SceneryArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

#include "platform/base/Vector2.h"
#include "platform/render/Painter.h"
#include "platform/render/ShapeMath.h"

namespace game {
namespace {

using platform::Box;
using platform::BoxMargin;
using platform::Clamp01;
using platform::Color;
using platform::Distance;
using platform::Painter;
using platform::Shaded;
using platform::Vector2;

constexpr float Pi = std::numbers::pi_v<float>;

// The palette of the trees.
constexpr Color Bark = platform::Hex(0x7A4E2D);
constexpr Color LeafDark = platform::Hex(0x4C9A2A);
constexpr Color LeafLight = platform::Hex(0x6FBF3B);

// A pointed leaf along the segment from `base` to `tip`, `width` wide at its middle.
struct LeafShape {
  Vector2 base, tip;
  float width;
  bool light;
};

// A leaf with what every point of it needs worked out once.
struct PreparedLeaf {
  explicit PreparedLeaf(const LeafShape& shape) : shape(shape), axis(shape.tip - shape.base), length(axis.Magnitude()) {
    bounds.Include(shape.base, shape.width / 2 + BoxMargin);
    bounds.Include(shape.tip, shape.width / 2 + BoxMargin);
  }

  LeafShape shape;
  Vector2 axis;
  float length;
  Box bounds;
};

// The leaf's colour at (x, y), or nothing outside it: lit on one half, a darker midrib.
std::optional<Color> LeafAt(const PreparedLeaf& leaf, float x, float y) {
  if (!leaf.bounds.Contains(x, y)) return std::nullopt;
  const Vector2 base = leaf.shape.base, axis = leaf.axis;
  const float length = leaf.length;
  const float u = ((x - base.x) * axis.x + (y - base.y) * axis.y) / (length * length);
  const float v = (-(x - base.x) * axis.y + (y - base.y) * axis.x) / length;
  if (u < 0 || u > 1) return std::nullopt;
  // The leaf is nowhere wider than its width: most points miss it before the costly curve.
  if (std::abs(v) > leaf.shape.width / 2) return std::nullopt;
  // Clamped: just below u = 1 the sine can round below zero, and its power would be NaN.
  const float half = leaf.shape.width / 2 * std::pow(std::max(0.0f, std::sin(Pi * u)), 0.8f);
  if (std::abs(v) > half) return std::nullopt;
  const Color colour = leaf.shape.light ? LeafLight : LeafDark;
  if (std::abs(v) < 1.2f && u < 0.9f) return Shaded(colour, 0.75f);
  return Shaded(colour, v < 0 ? 1.08f : 0.92f);
}

// The first leaf of `leaves` at (x, y), in their order.
template <std::size_t Count>
std::optional<Color> LeavesAt(const std::array<PreparedLeaf, Count>& leaves, float x, float y) {
  for (const PreparedLeaf& leaf : leaves) {
    if (const auto c = LeafAt(leaf, x, y)) return c;
  }
  return std::nullopt;
}

template <std::size_t Count>
std::array<PreparedLeaf, Count> Prepared(const LeafShape (&shapes)[Count]) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<PreparedLeaf, Count>{PreparedLeaf(shapes[I])...};
  }
  (std::make_index_sequence<Count>());
}

// A bark limb along the points of `path`, `thick` at its start, tapering to `thin`.
template <std::size_t Count>
class BarkLimb {
 public:
  BarkLimb(const Vector2 (&path)[Count], float thick, float thin) : _thick(thick), _thin(thin) {
    for (std::size_t i = 0; i < Count; ++i) {
      _path[i] = path[i];
      _bounds.Include(path[i], std::max(thick, thin) + BoxMargin);
    }
    for (std::size_t i = 0; i + 1 < Count; ++i) {
      _segments[i] = (path[i + 1] - path[i]).Magnitude();
      _total += _segments[i];
    }
  }

  // The length of the path.
  float Length() const noexcept { return _total; }

  // The distance from (x, y) to the limb's outline, negative inside, with how far along the
  // limb the nearest point lies (0 ... 1) in `along`; beyond the limb's box, some distance
  // above 0 and `along` untouched.
  float Distance(float x, float y, float& along) const {
    if (!_bounds.Contains(x, y)) return std::numeric_limits<float>::max();
    float best = 1e9f;
    float walked = 0;
    for (std::size_t i = 0; i + 1 < Count; ++i) {
      const Vector2 a = _path[i], b = _path[i + 1];
      const float segment = _segments[i];
      const Vector2 ab = b - a;
      const float t = Clamp01(((x - a.x) * ab.x + (y - a.y) * ab.y) / (segment * segment));
      const float fraction = (walked + t * segment) / _total;
      const float radius = _thick + (_thin - _thick) * fraction;
      const float d = platform::Distance(x, y, a.x + ab.x * t, a.y + ab.y * t) - radius;
      if (d < best) {
        best = d;
        along = fraction;
      }
      walked += segment;
    }
    return best;
  }

 private:
  std::array<Vector2, Count> _path;
  std::array<float, Count - 1> _segments{};
  float _total = 0;
  float _thick, _thin;
  Box _bounds;
};

Color BarkAt(float shade, float x) {
  // Faint grain along the limb.
  const float grain = 0.06f * std::sin(x * 0.35f) * std::sin(x * 0.11f + 1.7f);
  return Shaded(Bark, 0.82f + 0.3f * shade + grain);
}

// The points along the middle of the perch's limb.
constexpr Vector2 PerchLimb[] = {{0, 52}, {170, 46}, {340, 54}, {500, 44}};

// Where the perch's limb lies: its distance (negative inside) and lighting, at a point of the
// perch's picture. Left of the picture it bends, over `Straighten` pixels, from the slope and
// taper of its first segment to a straight limb of even thickness, so that no kink shows
// where the two pictures meet.
float PerchLimbAt(float x, float y, bool& lit) {
  static constexpr float Thick = 15, Thin = 8, Straighten = 220;
  static const BarkLimb limb(PerchLimb, Thick, Thin);
  if (x >= 0) {
    float along = 0;
    const float d = limb.Distance(x, y, along);
    // Lit from above: the upper half of the limb is lighter.
    lit = y < PerchLimb[0].y - Thin * along;
    return d;
  }
  const Vector2 first = PerchLimb[1] - PerchLimb[0];
  const float slope = first.y / first.x;
  const float taper = (Thin - Thick) / limb.Length();
  // A run whose rate of change falls evenly from the segment's at x = 0 to none at -Straighten.
  const float t = std::max(x, -Straighten);
  const float run = t + t * t / (2 * Straighten);
  const float centre = PerchLimb[0].y + slope * run;
  lit = y < centre;
  return std::abs(y - centre) - (Thick + taper * run);
}

}  // namespace

platform::Image SceneryArt::Branch() {
  static constexpr LeafShape leaves[] = {
      {{96, 44}, {70, 6}, 26, true},     {{104, 46}, {134, 10}, 24, false}, {{110, 50}, {150, 40}, 20, true},
      {{382, 50}, {356, 10}, 24, false}, {{390, 50}, {420, 12}, 26, true},  {{396, 52}, {436, 60}, 20, false},
      {{470, 46}, {506, 30}, 20, true},
  };
  const auto prepared = Prepared(leaves);
  return Painter::Paint(512, 96, [&](float x, float y) {
    if (const auto c = LeavesAt(prepared, x, y)) return *c;
    bool lit = false;
    if (PerchLimbAt(x, y, lit) > 0) return Color::Clear();
    return BarkAt(lit ? 1.0f : 0.3f, x);
  });
}

platform::Image SceneryArt::Limb() {
  // Its right end lies this many pixels into the perch's picture; it fades out over the last.
  static constexpr float overlap = 43, fade = 40;
  return Painter::Paint(512, 96, [](float x, float y) {
    const float perchX = x - 512 + overlap;
    bool lit = false;
    if (PerchLimbAt(perchX, y, lit) > 0) return Color::Clear();
    Color bark = BarkAt(lit ? 1.0f : 0.3f, perchX);
    bark.a = Clamp01((512 - x) / fade);
    return bark;
  });
}

platform::Image SceneryArt::Bough() {
  static constexpr Vector2 limb[] = {{0, 96}, {90, 104}, {180, 126}, {250, 150}};
  static constexpr Vector2 twig[] = {{120, 110}, {170, 70}, {205, 52}};
  static constexpr LeafShape leaves[] = {
      {{140, 112}, {150, 160}, 30, false}, {{150, 112}, {196, 176}, 28, true},  {{170, 120}, {228, 188}, 26, false},
      {{196, 132}, {246, 126}, 26, true},  {{214, 140}, {250, 176}, 24, false}, {{160, 82}, {146, 36}, 26, true},
      {{176, 68}, {218, 30}, 26, false},   {{194, 58}, {246, 62}, 24, true},    {{132, 104}, {116, 58}, 24, false},
      {{200, 56}, {226, 96}, 24, false},   {{230, 146}, {252, 208}, 22, true},  {{104, 104}, {96, 150}, 24, true},
  };
  const auto prepared = Prepared(leaves);
  const BarkLimb limbShape(limb, 14, 5);
  const BarkLimb twigShape(twig, 6, 3);
  return Painter::Paint(256, 256, [&](float x, float y) {
    if (const auto c = LeavesAt(prepared, x, y)) return *c;
    float along = 0;
    if (limbShape.Distance(x, y, along) <= 0) return BarkAt(y < 100 + 50 * along ? 1.0f : 0.3f, x);
    if (twigShape.Distance(x, y, along) <= 0) return BarkAt(0.7f, x);
    return Color::Clear();
  });
}

platform::Image SceneryArt::Cloud() {
  struct Puff {
    float x, y, r;
  };
  static constexpr Puff puffs[] = {{60, 84, 34}, {104, 64, 44}, {156, 56, 50}, {204, 76, 38}, {232, 94, 22}};
  return Painter::Paint(256, 128, [](float x, float y) {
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

platform::Image SceneryArt::Leaf() {
  const PreparedLeaf leaf({{4, 16}, {60, 16}, 26, true});
  return Painter::Paint(64, 32, [&](float x, float y) { return LeafAt(leaf, x, y).value_or(Color::Clear()); });
}

platform::Image SceneryArt::Streak() {
  return Painter::Paint(128, 16, [](float x, float y) {
    const float along = std::pow(std::sin(Pi * x / 128), 0.7f);
    const float across = Clamp01(1 - std::abs(y - 8) / 6);
    return Color(1, 1, 1, along * across);
  });
}

}  // namespace game
