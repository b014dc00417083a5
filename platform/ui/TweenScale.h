#pragma once

#include "platform/base/Vector3.h"
#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the object's local scale.
class TweenScale final : public Tweener {
 public:
  Vector3 From = Vector3::One();
  Vector3 To = Vector3::One();

  // From the object's local scale now to `scale`, replacing a running scale tween.
  static TweenScale& Begin(GameObject& object, float duration, Vector3 scale);

 protected:
  void Apply(float easedFactor) override;
};

}  // namespace platform
