#pragma once

#include <vector>

#include "common/runtime/Script.h"
#include "common/runtime/Wired.h"
#include "game/kinds/ThrownKinds.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/physics/Collider2D.h"

namespace game {

class Beads;

// The player's character. It dodges on the arrow keys and on EvadeLeft / EvadeRight (the
// swipes), and judges every thrown object that reaches its hit areas: an object flying in the
// direction of the dodge scores a point, anything else costs its kind's damage in hearts
// (ThrownKind) and bounces back. The hit that takes the hearts below zero makes it fall; the
// kind of that object is the run's Item. Each dodge, hit and fall is announced on the scene's RunEvents.
//
// Busy while dodging or hit: no new dodge starts then, and while hit or fallen it ignores
// thrown objects. Its returns to standing are TaskScheduler tasks under its Id, in scaled game
// time; so is the stop of the run that follows its fall (see Engine), which its Kill drops.
class Panda : public common::Script, public common::Wired {
 public:
  // Set in the scene.
  // Mirrored left-right to turn the poses to either side.
  platform::Ref<platform::GameObject> Stage;
  // The hit areas, switched on and off together; element 0 being off (after an abort) also
  // stops dodges.
  std::vector<platform::Ref<platform::Collider2D>> Colliders;
  // Falls with the panda.
  platform::Ref<game::Beads> Beads;
  platform::Ref<platform::Animator> Animator;
  // Played by name on Animator; the evade and hit clips' lengths time the return to standing.
  platform::AnimationClip StandAnimation;
  platform::AnimationClip EvadeAnimation;
  platform::AnimationClip HitAnimation;
  platform::AnimationClip FallAnimation;

  // Dodges scored in this run.
  int Score() const noexcept { return _score; }
  // 3 at the start of a run, 0 after a continue; below 0 once fallen.
  int Hearts() const noexcept { return _hearts; }
  // The kind of the object that made the panda fall.
  BallId Item() const noexcept { return _item; }

  // A new run: score 0, three hearts, standing, hit areas on.
  void Reset();
  // A continued run: no heart left, standing; the score stays.
  void Continue();
  // Dodge commands; ignored while busy.
  void EvadeLeft();
  void EvadeRight();
  // Falls at once without ending the run (an abort ends it): hit areas off, pending work,
  // including the stop of a fatal hit, dropped. It plays the fall's sound itself: the run
  // announces an abort only when Engine.Abort ends it, two seconds later.
  void Fall();
  // Back to standing.
  void Stand();
  // Starts the dodge in the current direction, unless the hit areas are off.
  void Evade();
  // Mirrors Stage: 1 is the pose as drawn, -1 mirrored.
  void SetReflection(int invert);

  void Update() override;
  // A thrown object's trigger reached one of the hit areas (also forwarded by PandaCollider).
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  const platform::MessageTable& Messages() const override;
  void CheckWiring(common::Wiring& wiring) const override;

 private:
  void StartDodge(int direction);
  void Judge(platform::Collider2D& other);

  // The dodge direction: -1 left, +1 right, 0 none.
  int _evasion = 0;
  // While reacting to a hit or fallen: the negated direction of the object that hit.
  int _hit = 0;
  int _score = 0;
  int _hearts = 3;
  BallId _item = ThrownKinds.front().id;
};

}  // namespace game
