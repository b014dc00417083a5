/*
 * Keeps the looks of a closed screen for a moment after its root is gone. Begin moves the root's
 * children to a new object, turns off their hit areas and starts their fades, and Update destroys
 * that object when the time is up. A screen opened meanwhile calls TakeOverVeil to continue from
 * the old veil's alpha.
 */
#include "platform/localservices/ServiceScreenFade.h"

#include <algorithm>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

namespace platform {
namespace {

// The share of the fade for which the veil stands before it lifts, and in which the card fades.
constexpr float VeilHold = 0.4f;

// Goes through the whole subtree, so no button of the fading screen can still be pressed and its
// veil stops catching taps.
void DisableHitAreas(Transform& transform) {
  for (Collider2D* area : transform.Owner().GetComponents<Collider2D>()) area->SetEnabled(false);
  for (Transform* child : transform.Children()) DisableHitAreas(*child);
}

}  // namespace

void ServiceScreenFade::Begin(GameObject& root) {
  Scene& scene = root.GetScene();
  GameObject& remains = scene.CreateObject(root.Name() + "Fading");
  remains.AddComponent<UIRoot>();
  auto& fade = remains.AddComponent<ServiceScreenFade>();
  // Uses unscaled time, so the remains also go away while the game's time is paused or slowed.
  fade._endsAt = fade.Clock().UnscaledTimeAsDouble() + Seconds;
  // A copy: each move takes the child out of the root's list.
  const std::vector<Transform*> children = root.GetTransform().Children();
  for (Transform* child : children) {
    child->SetParent(&remains.GetTransform(), false);
    DisableHitAreas(*child);
    GameObject& object = child->Owner();
    if (object.Name() == "Veil") {
      fade._veil = object;
      // The card is gone by the time the veil starts to lift, and a screen opened during the hold
      // takes the veil over undimmed.
      TweenAlpha::Begin(object, Seconds, 0).SetCurve(AnimationCurve::EaseInOut(VeilHold, 0, 1, 1));
    } else if (object.GetComponent<Panel>() || object.GetComponent<Widget>()) {
      TweenAlpha::Begin(object, Seconds * VeilHold, 0);
    }
  }
}

// Takes the highest alpha when several screens are fading, and 0 when none is. The old veils are
// destroyed so that they do not darken the scene together with the new one, and clearing the
// reference keeps a veil from being taken twice.
float ServiceScreenFade::TakeOverVeil(Scene& scene) {
  float alpha = 0;
  for (ServiceScreenFade* fade : scene.FindObjectsOfType<ServiceScreenFade>()) {
    if (!fade->_veil) continue;
    alpha = std::max(alpha, TweenAlpha::CurrentAlpha(*fade->_veil));
    Destroy(*fade->_veil);
    fade->_veil = {};
  }
  return alpha;
}

void ServiceScreenFade::Update() {
  // The moved children hang below this object and go with it.
  if (Clock().UnscaledTimeAsDouble() >= _endsAt) Destroy(Owner());
}

}  // namespace platform
