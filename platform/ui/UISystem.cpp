/*
 * Routes the pointer to hit areas and advances the tweens once per frame. A press looks up its
 * collider through HitAreaAt and keeps it in _pressed until the pointer goes up, with _draggedOut
 * limiting the drag-out to one report. Roots and tweens add and remove themselves as they are
 * enabled and disabled; the lists hold plain pointers, so an entry must be removed before its
 * object dies.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UIRoot.h"

namespace platform {
namespace {

template <class T>
void Forget(std::vector<T*>& items, T& item) {
  items.erase(std::remove(items.begin(), items.end(), &item), items.end());
}

// The last enabled collider in drawing order below `transform` that holds `point`.
void FindTopmost(const Transform& transform, Vector2 point, Collider2D*& found) {
  const GameObject& object = transform.Owner();
  // An inactive object hides its whole subtree from the search.
  if (!object.ActiveSelf()) return;
  for (Collider2D* collider : object.GetComponents<Collider2D>()) {
    // An object is tested before its children and siblings in order, and each match overwrites the
    // one before, so the collider left at the end is the one drawn last.
    if (collider->Enabled() && collider->OverlapPoint(point)) found = collider;
  }
  for (const Transform* child : transform.Children()) FindTopmost(*child, point, found);
}

template <class Report>
void ReportTo(Collider2D& hitArea, Report report) {
  for (Component* component : hitArea.Owner().GetComponents<Component>()) {
    const Ref<Component> receiver(component);
    if (auto* handler = dynamic_cast<PointerHandler*>(component)) {
      Guarded([&] {
        if (receiver) report(*handler);
      });
    }
  }
}

bool IsBelowARoot(const Transform* transform) {
  // The walk starts at the transform itself, so a collider on the root's own object counts as
  // below it.
  for (const Transform* t = transform; t; t = t->Parent()) {
    if (t->Owner().GetComponent<UIRoot>()) return true;
  }
  return false;
}

// Marks the colliders at and below `transform`: hit areas when a root stands at or above them.
void MarkHitAreas(const Transform& transform, bool belowARoot) {
  belowARoot = belowARoot || transform.Owner().GetComponent<UIRoot>();
  for (Collider2D* collider : transform.Owner().GetComponents<Collider2D>()) collider->SetHitArea(belowARoot);
  for (const Transform* child : transform.Children()) MarkHitAreas(*child, belowARoot);
}

Vector2 InRootSpace(const UIRoot& root, Vector2 pixels) {
  // Pixels become UI units, which the root's transform then takes to world space, where the
  // colliders are tested.
  return root.GetTransform().TransformPoint(Vector3(UIRoot::ScreenToUI(pixels))).XY();
}

}  // namespace

void UISystem::AddRoot(UIRoot& root) {
  // A root added again is not listed twice, but its colliders are marked anew.
  if (std::find(_roots.begin(), _roots.end(), &root) == _roots.end()) _roots.push_back(&root);
  MarkHitAreas(root.GetTransform(), true);
}

void UISystem::ComponentAdded(Component& component) {
  if (auto* collider = dynamic_cast<Collider2D*>(&component))
    collider->SetHitArea(IsBelowARoot(&collider->GetTransform()));
}

void UISystem::ParentChanged(GameObject& object) {
  // Only the ancestors are searched here; MarkHitAreas checks the moved object itself for a root.
  MarkHitAreas(object.GetTransform(), IsBelowARoot(object.GetTransform().Parent()));
}

void UISystem::RemoveRoot(UIRoot& root) { Forget(_roots, root); }

void UISystem::AddTween(Tweener& tween) {
  if (std::find(_tweens.begin(), _tweens.end(), &tween) == _tweens.end()) _tweens.push_back(&tween);
}

void UISystem::RemoveTween(Tweener& tween) { Forget(_tweens, tween); }

Collider2D* UISystem::HitAreaAt(Vector2 pixels) const {
  Collider2D* found = nullptr;
  // All roots share `found`, so a hit under a later root replaces one under an earlier root,
  // matching the drawing order.
  for (const UIRoot* root : _roots) {
    if (root->Owner().ActiveInHierarchy()) FindTopmost(root->GetTransform(), InRootSpace(*root, pixels), found);
  }
  return found;
}

void UISystem::LateFrame(float unscaledDeltaSeconds) {
  // The pointer goes first, so a tween that a handler starts is already advanced in the same
  // frame.
  RoutePointer();
  AdvanceTweens(unscaledDeltaSeconds);
}

void UISystem::RoutePointer() {
  const Input& input = _scene.GetInput();
  const Vector2 pointer = input.PointerPosition();
  if (input.PointerWentDown()) {
    _pressed = HitAreaAt(pointer);
    _draggedOut = false;
    if (_pressed) ReportTo(*_pressed, [](PointerHandler& handler) { handler.OnPress(true); });
  }
  if (_pressed && input.PointerHeld() && !_draggedOut && _pressed->IsActiveAndEnabled()) {
    // Without a listed root above the pressed area there is no space to convert the pointer into,
    // and no drag-out is reported.
    const UIRoot* root = nullptr;
    for (const UIRoot* candidate : _roots) {
      if (_pressed->GetTransform().IsChildOf(candidate->GetTransform())) root = candidate;
    }
    if (root && !_pressed->OverlapPoint(InRootSpace(*root, pointer))) {
      _draggedOut = true;
      ReportTo(*_pressed, [](PointerHandler& handler) { handler.OnDragOut(); });
    }
  }
  if (input.PointerWentUp() && _pressed) {
    // An area disabled during the press hears no release, yet the press is forgotten either way,
    // so it cannot carry over into the next one.
    if (_pressed->IsActiveAndEnabled()) ReportTo(*_pressed, [](PointerHandler& handler) { handler.OnPress(false); });
    _pressed = nullptr;
  }
}

void UISystem::AdvanceTweens(float unscaledDeltaSeconds) {
  const float scaledDelta = _scene.Clock().DeltaTime();
  // Advancing a tween can disable it and so erase it from _tweens; looping over a copy keeps the
  // iteration valid. A tween first added during the loop waits for the next frame.
  std::vector<Ref<Tweener>> running(_tweens.begin(), _tweens.end());
  for (const Ref<Tweener>& tween : running) {
    if (!tween || !tween->IsActiveAndEnabled()) continue;
    Guarded([&] { tween->Advance(tween->IgnoreTimeScale() ? unscaledDeltaSeconds : scaledDelta); });
  }
}

}  // namespace platform
