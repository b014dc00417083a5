#pragma once

#include "common/runtime/Wired.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"

namespace game {

class UI;

// The platform's back key (Escape, the gamepad's B): it quits the application while the menu
// stands open (where the application quits by itself: not in the browser), aborts the run while the in-game panels
// stand open, declines the continue offer while it stands open (as its "No, thanks" does), and does nothing on the
// other screens or while panels slide. It is read every frame, during a pause too.
//
// The scene puts it right after Engine in the update order, before the panda reads the arrow
// keys: an abort and an arrow in one frame leave the panda fallen, with no dodge.
class BackKey final : public platform::Component, public common::Wired {
 public:
  // Set in the scene; the state of element 0 of its menu and in-game panels, and of its
  // continue offer, is read.
  platform::Ref<game::UI> UI;

  void Update() override;
  void CheckWiring(common::Wiring& wiring) const override;
};

}  // namespace game
