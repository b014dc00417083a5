#pragma once

#include "common/widgets/TweenPanel.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

// Shows `Veil` (a translucent cover over the run and the word "Paused") while the game's time
// stands still and the run's panels are up; the game's own pause is the time scale alone.
class PauseVeil final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> Veil;
  // The run's panel: the veil shows only while it stands open.
  platform::Ref<common::TweenPanel> Run;

  void Update() override;
};

}  // namespace game
