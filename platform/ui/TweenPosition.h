#pragma once

#include "platform/base/Vector3.h"
#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the object's local position.
class TweenPosition final : public Tweener {
 public:
  Vector3 From;
  Vector3 To;

  // From the object's local position now to `position`, replacing a running position tween.
  static TweenPosition& Begin(GameObject& object, float duration, Vector3 position);

 protected:
  void Apply(float easedFactor) override;
};

}  // namespace platform
