/*
 * Awake caches the widget that Update recolours by the sine weight and OnDisable resets.
 */
#include "common/tweens/ColorSpring.h"

#include "platform/ui/Widget.h"

namespace common::tweens {

void ColorSpring::Awake() { _widget = Get<platform::Widget>(); }

void ColorSpring::Update() { _widget->SetColor(From + (To - From) * Sin()); }

void ColorSpring::OnDisable() { _widget->SetColor(From); }

}  // namespace common::tweens
