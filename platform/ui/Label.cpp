/*
 * Every setter here compares the new value with the one held and returns early when they are
 * equal. So _revision moves on only for a real change, and whatever caches its drawing by the
 * revision is not redone for nothing.
 */
#include "platform/ui/Label.h"

#include <utility>

namespace platform {

void Label::SetFontSize(float size) {
  if (size == _fontSize) return;
  _fontSize = size;
  ++_revision;
}

void Label::SetMinFontSize(float size) {
  if (size == _minFontSize) return;
  _minFontSize = size;
  ++_revision;
}

void Label::SetSizeGroup(std::string group) {
  if (group == _sizeGroup) return;
  _sizeGroup = std::move(group);
  ++_revision;
}

void Label::SetAlignment(TextAlignment alignment) {
  if (alignment == _alignment) return;
  _alignment = alignment;
  ++_revision;
}

void Label::SetEffect(TextEffect effect) {
  if (effect == _effect) return;
  _effect = effect;
  ++_revision;
}

void Label::SetEffectColor(const Color& color) {
  if (color == _effectColor) return;
  _effectColor = color;
  ++_revision;
}

}  // namespace platform
