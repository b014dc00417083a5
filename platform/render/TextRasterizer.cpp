#include "platform/render/TextRasterizer.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/render/FontFiles.h"
#include "platform/ui/Markup.h"

namespace platform {
namespace {

struct RenderedLine {
  std::vector<std::pair<int, Image>> runs;  // x offset in the line, image
  int width = 0;
};

}  // namespace

int TextRasterizer::EffectMargin(const TextStyle& style) {
  return style.effect == TextEffect::None ? 0 : std::max(1, style.pixelSize / 14);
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
  const Font* outlineFont =
      style.effect == TextEffect::Outline ? FontFor(std::max(1, style.pixelSize), margin) : nullptr;

  // The letters in their colours, and behind them the same runs in the effect's colour.
  std::vector<RenderedLine> front(lines.size()), back(lines.size());
  int width = 0;
  bool anything = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const TextRun& run : lines[i]) {
      Image image = font.Render(run.text, run.color.value_or(style.color));
      if (style.effect == TextEffect::Shadow)
        back[i].runs.emplace_back(front[i].width + margin, font.Render(run.text, style.effectColor));
      if (outlineFont)
        back[i].runs.emplace_back(front[i].width - margin, outlineFont->Render(run.text, style.effectColor));
      const int runWidth = image.Width();
      front[i].runs.emplace_back(front[i].width, std::move(image));
      front[i].width += runWidth;
      anything = anything || runWidth > 0;
    }
    width = std::max(width, front[i].width);
  }
  if (!anything) return {};

  const int lineHeight = font.LineHeight();
  Image canvas(width + 2 * margin, static_cast<int>(lines.size()) * lineHeight + 2 * margin);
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
      const int top = margin + static_cast<int>(i) * lineHeight +
                      (layer == &back && style.effect == TextEffect::Shadow ? margin : 0);
      const int outlineShift = layer == &back && outlineFont ? -margin : 0;
      for (const auto& [x, image] : (*layer)[i].runs) canvas.Draw(image, left + x, top + outlineShift);
    }
  }
  return canvas;
}

}  // namespace platform
