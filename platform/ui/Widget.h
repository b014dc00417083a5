#pragma once

#include "platform/anim/ColorTarget.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace platform {

// The base of the UI toolkit's drawables: a colour whose alpha multiplies with the alpha of
// the panels above it, and a size in UI units, centred on the object's position and scaled
// with it. A disabled widget is not drawn.
class Widget : public Component, public ColorTarget {
 public:
  const Color& GetColor() const noexcept override { return _color; }
  void SetColor(const Color& color) noexcept override { _color = color; }
  float Alpha() const noexcept { return _color.a; }
  void SetAlpha(float alpha) noexcept { _color.a = alpha; }

  Vector2 Size() const noexcept { return _size; }
  void SetSize(Vector2 size) noexcept { _size = size; }

 private:
  Color _color = Color::White();
  Vector2 _size{100, 100};
};

}  // namespace platform
