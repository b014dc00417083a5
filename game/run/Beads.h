#pragma once

#include "common/runtime/Script.h"
#include "common/runtime/Wired.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"

namespace game {

// The panda's string of beads: drops when the panda falls and rests again after the clip.
class Beads : public common::Script, public common::Wired {
 public:
  // Set in the scene; the clips are played by their names on BeadAnimator.
  platform::Ref<platform::Animator> BeadAnimator;
  platform::AnimationClip BeadStandAnimation;
  platform::AnimationClip BeadFallAnimation;

  // The drop, then rest one clip length after the last drop began.
  void Fall();

  void CheckWiring(common::Wiring& wiring) const override;
};

}  // namespace game
