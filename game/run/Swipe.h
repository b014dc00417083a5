#pragma once

#include "common/runtime/Script.h"
#include "platform/base/Vector2.h"
#include "platform/ui/EventBinding.h"

namespace game {

// Turns a horizontal drag into one of two commands while the finger still moves: once the
// primary pointer has travelled more than Sensitivity x the screen width sideways since it
// went down, OnLeft or OnRight runs, at most once a touch. Only touches that begin inside the
// bounds of the 2D area on this object (in the world, through the main camera) count.
class Swipe : public common::Script {
 public:
  // Set in the scene: bound to the panda's EvadeLeft and EvadeRight.
  platform::EventBinding OnLeft;
  platform::EventBinding OnRight;
  // The sideways distance that makes a swipe, as a fraction of the screen width.
  float Sensitivity = 0.1f;

  void Update() override;

 private:
  // A touch that began on the area is being followed.
  bool _pressed = false;
  // Where it began, in pixels.
  platform::Vector2 _position;
};

}  // namespace game
