#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace game {

// Keeps the main camera's view fitted to the window the way the UI's design column is: the
// view is the UI's screen at Sky::HalfHeight world units to 500 UI units, so a view at least
// 9 x 16 units large always fits, and world and UI keep one scale at every window shape.
// Sits on the camera's object.
class ViewFit final : public platform::Component {
 public:
  // Half the view's size in world units on the current screen.
  static platform::Vector2 HalfSize();

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
