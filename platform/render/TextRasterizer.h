#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/base/Color.h"
#include "platform/base/Image.h"
#include "platform/render/Font.h"
#include "platform/ui/Label.h"

namespace platform {

struct TextStyle {
  int pixelSize = 32;
  TextAlignment alignment = TextAlignment::Center;
  TextEffect effect = TextEffect::None;
  // The colour of text without a colour tag.
  Color color = Color::White();
  Color effectColor = Color::Black();
};

// Turns marked-up text into an image: lines one below the other, aligned to the widest, in
// DejaVu Sans, with the shadow, outline or both drawn behind.
class TextRasterizer {
 public:
  // An empty image for text that shows nothing, and for all text when the system has no font
  // (FontFiles). Throws IOException when the font fails to draw the text.
  Image Render(std::string_view markup, const TextStyle& style);
  // The space the shadow or outline takes at each edge for a size.
  static int EffectMargin(const TextStyle& style);

 private:
  // Nullptr when the system has no font.
  const Font* FontFor(int pixelSize, int outline);

  std::map<std::pair<int, int>, std::unique_ptr<Font>> _fonts;
};

}  // namespace platform
