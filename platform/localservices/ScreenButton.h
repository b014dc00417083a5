#pragma once

#include <functional>

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

// A push button of the services' own screens: it shrinks a little and darkens its sprite
// while pressed, and a release on it (the pointer not dragged off) runs OnClick. Its object
// needs a Sprite and a hit area.
class ScreenButton final : public Component, public PointerHandler {
 public:
  std::function<void()> OnClick;

  void OnPress(bool down) override;
  void OnDragOut() override;
  bool Pressed() const noexcept { return _pressed; }

 private:
  void ShowPressed(bool pressed);

  bool _pressed = false;
  Color _released;
};

}  // namespace platform
