#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/base/Vector2.h"

namespace game {

// The animation clips of the play field. Every clip sets every property that any clip of the
// same animator moves, so that whichever plays next starts from a known pose.
class Clips {
 public:
  // The panda, on its object's child "Pose/Body" (the moving part) and the sprites below it:
  // a slow breath; a lean and a slide to the left (mirrored for the right); a shake with a red
  // flash, recoiling to the left; a hop, a drop and a spin out of view.
  static constexpr float EvadeLength = 0.5f;
  static constexpr float HitLength = 0.6f;
  static platform::AnimationClip PandaStand();
  static platform::AnimationClip PandaEvade();
  static platform::AnimationClip PandaHit();
  static platform::AnimationClip PandaFall();

  // A corner branch on its own object: rest, and a sway to either side.
  static platform::AnimationClip BranchStand();
  static platform::AnimationClip BranchLeft();
  static platform::AnimationClip BranchRight();

  // The string of beads, on its children "Bead0" ... "Bead<count - 1>" laid out by BeadPosition.
  static constexpr int BeadCount = 7;
  static platform::Vector2 BeadPosition(int index);
  static platform::AnimationClip BeadStand();
  static platform::AnimationClip BeadFall();
};

}  // namespace game
