#pragma once

#include <vector>

#include "game/scene/Look.h"
#include "game/scene/Widgets.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace game {

// A short burst of stars from the centre of its object whenever it becomes active (the item
// panel sliding in): each star flies out along its own direction, turns, and fades, in real
// time. The stars are sprites below the object, made once by the scene.
class StarBurst final : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Sprite>> Stars;
  float Duration = Look::StarBurst;
  // How far the stars fly, in UI units.
  float Reach = 260;
  // Seconds before the burst, once active (the panel's slide).
  float Delay = Look::StarBurstDelay;

  // The burst at `at` on `parent`: a golden glow `glowSize` across at `glowAlpha` behind its
  // stars, each `starSize` across. Build it before what it should be drawn behind.
  static StarBurst& Build(Widgets& widgets, platform::GameObject& parent, platform::Vector2 at, float glowSize,
                          float glowAlpha, float starSize);

  void OnEnable() override;
  void Update() override;

 private:
  void Place(float progress);

  float _time = 0;
};

}  // namespace game
