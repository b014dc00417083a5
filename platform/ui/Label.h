#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Widget.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };
// What is drawn behind the letters for legibility. OutlineShadow rims the letters with the
// effect colour and lays a softer copy of that rim (half its alpha) a little lower: it reads on
// any background, light or dark.
enum class TextEffect { None, Shadow, Outline, OutlineShadow };

// A widget that shows a text with the toolkit's inline colour mark-up ("[c83232]" colours what
// follows, "[-]" ends it) and line feeds, in DejaVu Sans. Lines are aligned within the
// widget's width and the block is centred on its height; a text wider than the widget is
// drawn smaller, to fit its width, but never below its smallest size (and labels of one size
// group share the size that fits them all). An empty text shows nothing.
class Label : public Widget {
 public:
  const std::string& Text() const noexcept { return _text; }
  void SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    ++_revision;
  }
  // Moves on whenever what the label shows changes (text or style); drawing caches by it.
  std::uint64_t Revision() const noexcept { return _revision; }

  // The height of a line's letters in UI units.
  float FontSize() const noexcept { return _fontSize; }
  void SetFontSize(float size);
  TextAlignment Alignment() const noexcept { return _alignment; }
  void SetAlignment(TextAlignment alignment);
  TextEffect Effect() const noexcept { return _effect; }
  void SetEffect(TextEffect effect);
  const Color& EffectColor() const noexcept { return _effectColor; }
  void SetEffectColor(const Color& color);

  // The size of small print in UI units, of which the design column is 1000 high (UIRoot).
  static constexpr float SmallPrint = 24;
  // The smallest size a text too wide for the label shrinks to (never below its own size):
  // small print unless set. A text still too wide at it runs past the widget's edges.
  float MinFontSize() const noexcept { return _minFontSize; }
  void SetMinFontSize(float size);
  // Labels of one UI tree with the same non-empty group are drawn at one scale, the smallest
  // that each of them needs to fit (siblings such as the names of a list).
  const std::string& SizeGroup() const noexcept { return _sizeGroup; }
  void SetSizeGroup(std::string group);

 private:
  std::string _text;
  std::uint64_t _revision = 0;
  float _fontSize = 40;
  float _minFontSize = SmallPrint;
  std::string _sizeGroup;
  TextAlignment _alignment = TextAlignment::Center;
  TextEffect _effect = TextEffect::None;
  Color _effectColor = Color::Black();
};

}  // namespace platform
