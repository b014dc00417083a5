/*
 * Interpolates an object's local scale; Begin reads the start when it is called, so replacing a
 * tween midway causes no jump.
 */
#include "platform/ui/TweenScale.h"

#include "platform/core/Transform.h"

namespace platform {

TweenScale& TweenScale::Begin(GameObject& object, float duration, Vector3 scale) {
  return Tweener::Begin<TweenScale>(object, duration, [&](TweenScale& tween) {
    tween.From = object.GetTransform().LocalScale();
    tween.To = scale;
  });
}

void TweenScale::Apply(float t) { GetTransform().SetLocalScale(Vector3::Lerp(From, To, t)); }

}  // namespace platform
