#pragma once

#include <string>
#include <vector>

#include "game/scene/Look.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"

namespace game {

// Shakes its object (the camera) briefly whenever `Watched` starts one of `States` (the
// panda's hit and fall): a few hundredths of the view, for about a tenth of a second of game
// time, so that a pause freezes it too.
class HitShake final : public platform::Component {
 public:
  platform::Ref<platform::Animator> Watched;
  std::vector<std::string> States;
  float Amplitude = 0.14f;
  float Duration = Look::HitShake;

  void Start() override;
  void Update() override;

 private:
  platform::Vector3 _rest;
  float _lastStateTime = 0;
  float _shaking = -1;
};

}  // namespace game
