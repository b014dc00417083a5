#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace platform {

// The base of the UI toolkit's drawables: a colour whose alpha multiplies with the alpha of
// the panels above it. A disabled widget is not drawn.
class Widget : public Component {
 public:
  const Color& GetColor() const noexcept { return _color; }
  void SetColor(const Color& color) noexcept { _color = color; }
  float Alpha() const noexcept { return _color.a; }
  void SetAlpha(float alpha) noexcept { _color.a = alpha; }

 private:
  Color _color = Color::White();
};

}  // namespace platform
