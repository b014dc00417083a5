#pragma once

#include "common/runtime/Script.h"
#include "common/runtime/Wired.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"

namespace game {

// One of the two branches: sways to announce a wind, then rests again. On a view as wide as
// 0.6 of its height or wider it moves at start-up to the top corner of its side of the view.
// When the view changes size (the window resized, a phone turned) it keeps its distance from
// that corner.
class Branch : public common::Script, public common::Wired {
 public:
  // Set in the scene; every clip is played by its name on Animator.
  platform::Ref<platform::Animator> Animator;
  platform::AnimationClip StandAnimation;
  // Played for a throw from the right.
  platform::AnimationClip LeftAnimation;
  // Played for a throw from the left.
  platform::AnimationClip RightAnimation;

  // Rest.
  void Stand();
  // The sway, then rest after the clip's length. An earlier sway's pending return to rest is
  // kept, so it cuts a second sway within one clip length short.
  void AnimateLeft();
  void AnimateRight();

  void Start() override;
  void Update() override;
  void CheckWiring(common::Wiring& wiring) const override;

 private:
  void Sway(const platform::AnimationClip& clip);
  // On a wide view: 0.2 beyond the top corner of its side, lowered by half its width less 0.2.
  void MoveToCorner();

  // Half the main camera's view in world units when the branch was last placed.
  platform::Vector2 _viewHalfSize;
};

}  // namespace game
