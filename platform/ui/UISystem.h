#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/core/SceneSystem.h"

namespace platform {

class Collider2D;
class Component;
class GameObject;
class Scene;
class Tweener;
class UIRoot;

// The UI toolkit's part of every frame, in real time after the physics: it routes the
// primary pointer to the hit areas, then advances the running tweens.
//
// Routing: when the pointer goes down, the topmost enabled hit area under it (the last in
// drawing order) is pressed and its object's PointerHandlers hear OnPress(true). While the
// pointer is held, leaving that area reports OnDragOut once. When the pointer goes up, the
// pressed area hears OnPress(false). A hit area that is disabled hears nothing, and a press that
// the scene's Input keeps for the immediate-mode GUI (GuiSystem) presses no hit area at all.
//
// Every Collider2D below a root is marked as a hit area, which keeps it out of the physics
// world: when the root is enabled, and whenever a collider is added or an object moves.
class UISystem final : public SceneSystem {
 public:
  explicit UISystem(Scene& scene) : _scene(scene) {}

  void LateFrame(float unscaledDeltaSeconds) override;
  void ComponentAdded(Component& component) override;
  void ParentChanged(GameObject& object) override;

  // UI roots in the order they were enabled; later ones draw on top.
  const std::vector<UIRoot*>& Roots() const noexcept { return _roots; }
  void AddRoot(UIRoot& root);
  void RemoveRoot(UIRoot& root);
  void AddTween(Tweener& tween);
  void RemoveTween(Tweener& tween);

  // The topmost enabled hit area at a pixel position, or nullptr.
  Collider2D* HitAreaAt(Vector2 pixels) const;

 private:
  void RoutePointer();
  void AdvanceTweens(float unscaledDeltaSeconds);

  Scene& _scene;
  std::vector<UIRoot*> _roots;
  std::vector<Tweener*> _tweens;
  Ref<Collider2D> _pressed;
  bool _draggedOut = false;
};

}  // namespace platform
