#pragma once

#include "common/tweens/TweenBase.h"
#include "platform/base/Color.h"
#include "platform/base/Ref.h"

namespace platform {
class Widget;
}

namespace common::tweens {

// Swings the colour of the widget on its object between From and To; disabling shows From.
class ColorSpring final : public TweenBase {
 public:
  platform::Color From;
  platform::Color To;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  platform::Ref<platform::Widget> _widget;
};

}  // namespace common::tweens
