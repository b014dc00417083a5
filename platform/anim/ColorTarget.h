#pragma once

#include "platform/base/Color.h"

namespace platform {

// A component with a colour that the colour tracks of an animation clip set (a sprite in the
// world, a widget of the UI). A clip sets the first one on its object.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual const Color& GetColor() const noexcept = 0;
  virtual void SetColor(const Color& color) noexcept = 0;
};

}  // namespace platform
