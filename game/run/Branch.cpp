/*
 * Keeps a branch in place relative to the edges of the camera's view and plays its sway clips.
 * Start places it and records half the view's size; Update compares that record with the current
 * view and shifts the branch by the difference. The sways run apart from this, on the animator and
 * a delayed task.
 */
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
  // Keeps the default box out of the result: the first sprite's box replaces it, and later ones
  // are merged in.
  bool found = false;
  platform::Bounds all;
  // The lambda receives itself as a parameter, since it has no name of its own to recurse by.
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

// Half the view's width and height; the camera's position (a shake) plays no part.
platform::Vector2 ViewHalfSize(const platform::Camera& camera) {
  const float halfHeight = camera.OrthographicSize();
  return {static_cast<float>(halfHeight * camera.Aspect()), halfHeight};
}

}  // namespace

void Branch::Start() {
  Stand();
  const platform::Camera& camera = platform::Camera::Main(GetScene());
  if (camera.Aspect() >= WideAspect) MoveToCorner();
  _viewHalfSize = ViewHalfSize(camera);
}

void Branch::Update() {
  const platform::Vector2 view = ViewHalfSize(platform::Camera::Main(GetScene()));
  if (view == _viewHalfSize) return;
  const float side = GetTransform().Position().x < 0 ? -1.0f : 1.0f;
  // When half the width grows from 3 to 5, a branch on the left moves by -2 and one on the right
  // by +2; a taller view moves both up.
  const platform::Vector2 shift{side * (view.x - _viewHalfSize.x), view.y - _viewHalfSize.y};
  GetTransform().SetPosition(GetTransform().Position() + platform::Vector3(shift));
  // The next shift is measured from this view, so without the update the same shift would be added
  // again every frame.
  _viewHalfSize = view;
}

void Branch::MoveToCorner() {
  const float width = RenderedBounds(Owner()).size.x;
  const bool left = GetTransform().Position().x < 0;
  const platform::Vector3 corner = platform::Camera::Main(GetScene()).ViewportToWorldPoint({left ? 0.0f : 1.0f, 1, 0});
  const float x = left ? corner.x - CornerMargin : corner.x + CornerMargin;
  // A width of 4 puts the branch 1.8 below the top edge: 4 / 2 - 0.2.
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
