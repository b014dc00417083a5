#pragma once

#include <vector>

#include "game/scene/Look.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"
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

  void OnEnable() override;
  void Update() override;

 private:
  void Place(float progress);

  float _time = 0;
};

}  // namespace game
