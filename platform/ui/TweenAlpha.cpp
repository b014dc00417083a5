/*
 * Drives the alpha of an object's Panel, or of its Widget when it has no Panel. Begin takes the
 * present alpha as the start, and every Apply looks the target up again in that same order.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace platform {
namespace {

void SetAlpha(const GameObject& object, float alpha) {
  if (Panel* panel = object.GetComponent<Panel>()) {
    panel->SetAlpha(alpha);
  } else if (Widget* widget = object.GetComponent<Widget>()) {
    widget->SetAlpha(alpha);
  } else {
    throw NullReferenceException("An alpha tween needs a panel or a widget on " + object.Name() + ".");
  }
}

}  // namespace

float TweenAlpha::CurrentAlpha(const GameObject& object) {
  if (const Panel* panel = object.GetComponent<Panel>()) return panel->Alpha();
  if (const Widget* widget = object.GetComponent<Widget>()) return widget->Alpha();
  throw NullReferenceException("An alpha tween needs a panel or a widget on " + object.Name() + ".");
}

TweenAlpha& TweenAlpha::Begin(GameObject& object, float duration, float alpha) {
  // Read before Tweener::Begin, so an object with neither target throws before a tween is added to
  // it.
  const float from = CurrentAlpha(object);
  return Tweener::Begin<TweenAlpha>(object, duration, [&](TweenAlpha& tween) {
    tween.From = from;
    tween.To = alpha;
  });
}

// From 1 to 0 at t = 0.25 this sets 0.75.
void TweenAlpha::Apply(float t) { SetAlpha(Owner(), From + (To - From) * t); }

}  // namespace platform
