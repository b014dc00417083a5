/*
 * Interpolates an object's local position; Begin reads the start when it is called, so replacing a
 * tween midway continues from where the object stands.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/core/Transform.h"

namespace platform {

TweenPosition& TweenPosition::Begin(GameObject& object, float duration, Vector3 position) {
  return Tweener::Begin<TweenPosition>(object, duration, [&](TweenPosition& tween) {
    tween.From = object.GetTransform().LocalPosition();
    tween.To = position;
  });
}

void TweenPosition::Apply(float t) { GetTransform().SetLocalPosition(Vector3::Lerp(From, To, t)); }

}  // namespace platform
