#include "platform/render/TextRasterizer.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/render/FontFiles.h"
#include "platform/ui/Markup.h"

namespace platform {
namespace {

struct PlacedRun {
  int x = 0;  // from the line's left
  int y = 0;  // from the line's top
  Image image;
};

struct RenderedLine {
  std::vector<PlacedRun> runs;
  int width = 0;
};

// A copy of the letters drawn behind them: outlined by `outline` pixels (0: the plain
// letters), moved by (dx, dy), in `color`.
struct BackCopy {
  int outline;
  int dx;
  int dy;
  Color color;
};

// What `style`'s effect draws behind the letters, back to front, with `margin` its width. An
// outlined letter's image is larger by the outline at each edge.
std::vector<BackCopy> BackCopies(const TextStyle& style, int margin) {
  switch (style.effect) {
    case TextEffect::None:
      return {};
    case TextEffect::Shadow:
      return {{0, margin, margin, style.effectColor}};
    case TextEffect::Outline:
      return {{margin, -margin, -margin, style.effectColor}};
    case TextEffect::OutlineShadow: {
      Color shadow = style.effectColor;
      shadow.a /= 2;
      return {{margin, -margin, 0, shadow}, {margin, -margin, -margin, style.effectColor}};
    }
  }
  return {};
}

// The space that the copies behind take below the letters, beyond the margin at every edge.
int ExtraBottom(const TextStyle& style, int margin) { return style.effect == TextEffect::OutlineShadow ? margin : 0; }

}  // namespace

int TextRasterizer::EffectMargin(const TextStyle& style) {
  switch (style.effect) {
    case TextEffect::None:
      return 0;
    case TextEffect::OutlineShadow:
      // At least two pixels: a one-pixel rim on small print blurs into the letters' own edge.
      return std::max(2, style.pixelSize / 14);
    case TextEffect::Shadow:
    case TextEffect::Outline:
      break;
  }
  return std::max(1, style.pixelSize / 14);
}

const Font* TextRasterizer::FontFor(int pixelSize, int outline) {
  const std::optional<std::filesystem::path>& file = FontFiles::Text();
  if (!file) return nullptr;
  auto& font = _fonts[{pixelSize, outline}];
  if (!font) font = std::make_unique<Font>(*file, pixelSize, outline);
  return font.get();
}

Image TextRasterizer::Render(std::string_view markup, const TextStyle& style) {
  const std::vector<TextLine> lines = Markup::Parse(markup);
  const Font* const textFont = FontFor(std::max(1, style.pixelSize), 0);
  if (!textFont) return {};
  const Font& font = *textFont;
  const int margin = EffectMargin(style);
  const std::vector<BackCopy> copies = BackCopies(style, margin);

  // The letters in their colours, and behind them the same runs in the effect's colours.
  std::vector<RenderedLine> front(lines.size()), back(lines.size());
  int width = 0;
  bool anything = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const TextRun& run : lines[i]) {
      Image image = font.Render(run.text, run.color.value_or(style.color));
      for (const BackCopy& copy : copies) {
        // The same file as the letters', which is there.
        const Font& copyFont = *FontFor(std::max(1, style.pixelSize), copy.outline);
        back[i].runs.push_back({front[i].width + copy.dx, copy.dy, copyFont.Render(run.text, copy.color)});
      }
      const int runWidth = image.Width();
      front[i].runs.push_back({front[i].width, 0, std::move(image)});
      front[i].width += runWidth;
      anything = anything || runWidth > 0;
    }
    width = std::max(width, front[i].width);
  }
  if (!anything) return {};

  const int lineHeight = font.LineHeight();
  Image canvas(width + 2 * margin,
               static_cast<int>(lines.size()) * lineHeight + 2 * margin + ExtraBottom(style, margin));
  const auto lineLeft = [&](const RenderedLine& line) {
    switch (style.alignment) {
      case TextAlignment::Left:
        return margin;
      case TextAlignment::Right:
        return margin + width - line.width;
      case TextAlignment::Center:
        break;
    }
    return margin + (width - line.width) / 2;
  };
  for (const auto* layer : {&back, &front}) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int left = lineLeft(front[i]);
      const int top = margin + static_cast<int>(i) * lineHeight;
      for (const PlacedRun& run : (*layer)[i].runs) canvas.Draw(run.image, left + run.x, top + run.y);
    }
  }
  return canvas;
}

}  // namespace platform
