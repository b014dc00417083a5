/*
 * Blends a widget's colour between two ends, looking the widget up at every step, so a tween whose
 * widget is gone throws.
 */
#include "platform/ui/TweenColor.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/Widget.h"

namespace platform {
namespace {

Widget& WidgetOf(const GameObject& object) {
  Widget* widget = object.GetComponent<Widget>();
  if (!widget) throw NullReferenceException("A colour tween needs a widget on " + object.Name() + ".");
  return *widget;
}

}  // namespace

TweenColor& TweenColor::Begin(GameObject& object, float duration, const Color& color) {
  // Read first, so an object without a widget throws before a tween is added to it.
  const Color from = WidgetOf(object).GetColor();
  return Tweener::Begin<TweenColor>(object, duration, [&](TweenColor& tween) {
    tween.From = from;
    tween.To = color;
  });
}

void TweenColor::Apply(float t) { WidgetOf(Owner()).SetColor(Color::Lerp(From, To, t)); }

}  // namespace platform
