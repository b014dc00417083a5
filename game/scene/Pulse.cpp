/*
 * Turns unscaled time into one sine wave, restarted on each enable, that drives both the object's
 * scale and the alpha of the widgets on it and its direct children.
 */
#include "game/scene/Pulse.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/time/GameClock.h"
#include "platform/ui/Widget.h"

namespace game {

void Pulse::OnEnable() { _time = 0; }

void Pulse::Update() {
  _time += Clock().UnscaledDeltaTime();
  // Shifted into 0..1, so the default scale runs from 1 to 1.06 and alpha from 0.55 to 1.
  const float wave = 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * _time / Period);
  const float scale = 1 + ScaleAmplitude * wave;
  GetTransform().SetLocalScale({scale, scale, 1});
  const float alpha = LowestAlpha + (1 - LowestAlpha) * wave;
  for (platform::Widget* widget : Owner().GetComponents<platform::Widget>()) widget->SetAlpha(alpha);
  for (const platform::Transform* child : GetTransform().Children()) {
    for (platform::Widget* widget : child->Owner().GetComponents<platform::Widget>()) widget->SetAlpha(alpha);
  }
}

}  // namespace game
