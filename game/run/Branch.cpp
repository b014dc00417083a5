#include "game/run/Branch.h"

#include "common/runtime/Wiring.h"
#include "game/run/Later.h"
#include "platform/base/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// Views at least this wide for their height put the branches in the top corners.
constexpr double WideAspect = 0.6;
constexpr float CornerMargin = 0.2f;

// The world box around every sprite drawn for `object` and the objects below it.
platform::Bounds RenderedBounds(const platform::GameObject& object) {
  bool found = false;
  platform::Bounds all;
  const auto visit = [&](const auto& self, const platform::GameObject& node) -> void {
    for (const platform::SpriteRenderer* sprite : node.GetComponents<platform::SpriteRenderer>()) {
      const platform::Bounds own = sprite->GetBounds();
      all = found ? platform::Bounds::Enclosing({all.Min(), all.Max(), own.Min(), own.Max()}) : own;
      found = true;
    }
    for (const platform::Transform* child : node.GetTransform().Children()) self(self, child->Owner());
  };
  visit(visit, object);
  if (!found) throw platform::NullReferenceException(object.Name() + " draws no sprite.");
  return all;
}

}  // namespace

void Branch::Start() {
  Stand();
  if (platform::Camera::Main(GetScene()).Aspect() < WideAspect) return;
  MoveToCorner();
}

void Branch::MoveToCorner() {
  const float width = RenderedBounds(Owner()).size.x;
  const bool left = GetTransform().Position().x < 0;
  const platform::Vector3 corner = platform::Camera::Main(GetScene()).ViewportToWorldPoint({left ? 0.0f : 1.0f, 1, 0});
  const float x = left ? corner.x - CornerMargin : corner.x + CornerMargin;
  GetTransform().SetPosition({x, corner.y - width / 2 + CornerMargin, 0});
}

void Branch::Stand() { Animator->Play(StandAnimation.Name()); }

void Branch::AnimateLeft() { Sway(LeftAnimation); }

void Branch::AnimateRight() { Sway(RightAnimation); }

void Branch::Sway(const platform::AnimationClip& clip) {
  Animator->Play(clip.Name());
  Later(*this, clip.Length(), [](Branch& branch) { branch.Stand(); });
}

void Branch::CheckWiring(common::Wiring& wiring) const { wiring.Needs("Branch.Animator", Animator); }

}  // namespace game
