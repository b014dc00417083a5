#pragma once

#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the alpha of the Panel on its object, or else of its widget.
class TweenAlpha final : public Tweener {
 public:
  float From = 1;
  float To = 1;

  // From the alpha now to `alpha`, replacing a running alpha tween. Throws
  // NullReferenceException when the object has neither a panel nor a widget.
  static TweenAlpha& Begin(GameObject& object, float duration, float alpha);

  // The alpha the tween drives on `object`.
  static float CurrentAlpha(const GameObject& object);

 protected:
  void Apply(float easedFactor) override;
};

}  // namespace platform
