#pragma once

#include "platform/base/Color.h"
#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the colour (alpha included) of the widget on its object.
class TweenColor final : public Tweener {
 public:
  Color From = Color::White();
  Color To = Color::White();

  // From the widget's colour now to `color`, replacing a running colour tween. Throws
  // NullReferenceException when the object has no widget.
  static TweenColor& Begin(GameObject& object, float duration, const Color& color);

 protected:
  void Apply(float easedFactor) override;
};

}  // namespace platform
