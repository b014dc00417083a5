/*
 * Converts between pixels and UI units around the screen's centre, and keeps the root registered
 * with the scene's UISystem while it is enabled.
 */
#include "platform/ui/UIRoot.h"

#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/UISystem.h"

namespace platform {

float UIRoot::PixelsPerUnit(int screenHeight) { return static_cast<float>(screenHeight) / VirtualHeight; }

float UIRoot::PixelsPerUnit() { return PixelsPerUnit(Screen::Height()); }

// On a 1920 x 1080 screen a unit is 1.08 pixels, so pixel (1500, 540) becomes (500, 0).
Vector2 UIRoot::ScreenToUI(Vector2 pixels) {
  const Vector2 center{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
  return (pixels - center) / PixelsPerUnit();
}

Vector2 UIRoot::UIToScreen(Vector2 units) {
  const Vector2 center{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
  return center + units * PixelsPerUnit();
}

void UIRoot::OnEnable() { GetScene().System<UISystem>().AddRoot(*this); }

void UIRoot::OnDisable() { GetScene().System<UISystem>().RemoveRoot(*this); }

}  // namespace platform
