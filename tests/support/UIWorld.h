#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/HeadlessWorld.h"

namespace gptest {

// A headless world with a UI root and a pointer driven in UI units, each step one frame. On the
// 540 x 960 screen a unit is 0.96 pixels and (0, 0) is the centre.
struct UIWorld : HeadlessWorld {
  platform::GameObject& root = scene.CreateObject("UI");

  UIWorld() { root.AddComponent<platform::UIRoot>(); }

  // An object below the root at `at` with a "RoundedRect" sprite and a hit area, both of
  // `size` units, and then a T.
  template <class T>
  T& AddButton(std::string name, platform::Vector2 at, platform::Vector2 size = {150, 100}) {
    platform::GameObject& object = scene.CreateObject(std::move(name), &root.GetTransform());
    object.GetTransform().SetLocalPosition(platform::Vector3(at));
    auto& sprite = object.AddComponent<platform::Sprite>();
    sprite.SetSize(size);
    sprite.SetSpriteName("RoundedRect");
    object.AddComponent<platform::BoxCollider2D>().SetSize(size);
    return object.AddComponent<T>();
  }

  static platform::Vector2 Pixels(platform::Vector2 units) { return platform::UIRoot::UIToScreen(units); }

  void PointerDown(platform::Vector2 units) {
    Input().PointerDown(Pixels(units));
    Frames(1);
  }
  void PointerMove(platform::Vector2 units) {
    Input().PointerMove(Pixels(units));
    Frames(1);
  }
  void PointerUp(platform::Vector2 units) {
    Input().PointerUp(Pixels(units));
    Frames(1);
  }
  // Down in one frame, up in the next.
  void Tap(platform::Vector2 units) {
    PointerDown(units);
    PointerUp(units);
  }
};

}  // namespace gptest
