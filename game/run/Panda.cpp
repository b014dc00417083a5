#include "game/run/Panda.h"

#include <cmath>
#include <string>

#include "common/runtime/Wiring.h"
#include "common/tasks/TaskScheduler.h"
#include "game/audio/AudioPlayer.h"
#include "game/kinds/ThrownKinds.h"
#include "game/run/Ball.h"
#include "game/run/Beads.h"
#include "game/run/Later.h"
#include "game/run/RunEvents.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {
namespace {

int Sign(float value) { return (value > 0) - (value < 0); }

}  // namespace

void Panda::SetReflection(int invert) {
  // 0 names no side; it would collapse the pose for good, as |0| stays 0.
  if (invert == 0) return;
  platform::Transform& stage = Stage->GetTransform();
  platform::Vector3 scale = stage.LocalScale();
  scale.x = std::abs(scale.x) * static_cast<float>(invert);
  stage.SetLocalScale(scale);
}

void Panda::Stand() {
  _evasion = 0;
  _hit = 0;
  SetReflection(1);
  Animator->Play(StandAnimation.Name());
}

void Panda::Reset() {
  _score = 0;
  _hearts = 3;
  Stand();
  for (const auto& collider : Colliders) collider->SetEnabled(true);
}

void Panda::Continue() {
  _hearts = 0;
  Stand();
}

void Panda::Update() {
  if (_evasion != 0 || _hit != 0) return;
  const platform::Input& input = GetInput();
  // Left wins when both go down in one frame.
  if (input.GetKeyDown(platform::KeyCode::LeftArrow)) {
    StartDodge(-1);
  } else if (input.GetKeyDown(platform::KeyCode::RightArrow)) {
    StartDodge(1);
  }
}

void Panda::EvadeLeft() {
  if (_evasion == 0 && _hit == 0) StartDodge(-1);
}

void Panda::EvadeRight() {
  if (_evasion == 0 && _hit == 0) StartDodge(1);
}

void Panda::StartDodge(int direction) {
  _evasion = direction;
  Evade();
}

void Panda::Evade() {
  // After an abort's fall the dodge stays set, so nothing starts until Reset.
  if (!Colliders.at(0)->Enabled()) return;
  SetReflection(-_evasion);
  Animator->Play(EvadeAnimation.Name());
  Later(*this, EvadeAnimation.Length(), [](Panda& panda) { panda.Stand(); });
}

void Panda::Fall() {
  for (const auto& collider : Colliders) collider->SetEnabled(false);
  // Also drops the stop that a fatal hit may have scheduled.
  common::TaskScheduler::Of(GetScene()).Kill({Id});
  Animator->Play(FallAnimation.Name());
  AudioPlayer& audio = *AudioPlayer::Instance(GetScene());
  audio.PlayEffect(audio.Fall, false);
  Beads->Fall();
}

void Panda::OnTriggerEnter2D(platform::Collider2D& other) {
  if (_hit != 0) return;
  Judge(other);
}

void Panda::Judge(platform::Collider2D& other) {
  // Everything the contact needs is found before anything changes: a contact that cannot be
  // judged costs nothing.
  const platform::Rigidbody2D* body = other.AttachedRigidbody();
  if (!body) throw platform::NullReferenceException(other.Owner().Name() + " has no Rigidbody2D.");
  const int direction = Sign(body->Velocity().x);
  Ball* ball = other.Owner().GetComponent<Ball>();
  if (!ball) throw platform::NullReferenceException(other.Owner().Name() + " has no Ball.");
  const BallId kind = ball->Kind;
  const int damage = ThrownKind::Of(kind).damage;

  if (direction == _evasion) {
    ++_score;
    RunEvents::Of(*this).OnDodge(kind, _score);
    return;
  }

  _hearts -= damage;
  RunEvents::Of(*this).OnHit(kind, _hearts);
  ball->Recoil(-direction);
  // An object without sideways speed still marks the panda hit, or the fallen panda would
  // take further hits.
  _hit = direction != 0 ? -direction : 1;
  SetReflection(-direction);
  common::TaskScheduler::Of(GetScene()).Kill({Id});
  if (_hearts >= 0) {
    Animator->Play(HitAnimation.Name());
    Later(*this, HitAnimation.Length(), [](Panda& panda) { panda.Stand(); });
    return;
  }
  _item = kind;
  Animator->Play(FallAnimation.Name());
  Beads->Fall();
  RunEvents::Of(*this).OnFall(kind);
}

const platform::MessageTable& Panda::Messages() const {
  static const auto table =
      platform::MessageTable::Of<Panda>({{"EvadeLeft", &Panda::EvadeLeft}, {"EvadeRight", &Panda::EvadeRight}});
  return table;
}

void Panda::CheckWiring(common::Wiring& wiring) const {
  wiring.Needs("Panda.Stage", Stage)
      .Needs("Panda.Colliders", Colliders, 1)
      .Needs("Panda.Beads", Beads)
      .Needs("Panda.Animator", Animator);
}

}  // namespace game
