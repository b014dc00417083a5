/*
 * Converts between pixels and UI units with one scale for both axes, worked out from the current
 * screen at each call, so nothing here goes stale when the window is resized.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/UISystem.h"

namespace platform {

float UIRoot::PixelsPerUnit(int width, int height) {
  // The smaller ratio lets the whole column fit: 1920 x 1080 gives min(1.08, 3.41) = 1.08, and
  // 1080 x 2400 gives min(2.4, 1.92) = 1.92, a screen 1250 units high.
  return std::min(static_cast<float>(height) / VirtualHeight, static_cast<float>(width) / ColumnWidth);
}

float UIRoot::PixelsPerUnit() { return PixelsPerUnit(Screen::Width(), Screen::Height()); }

Vector2 UIRoot::ScreenSize() {
  return Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} / PixelsPerUnit();
}

Vector2 UIRoot::SafeSize() {
  const Vector2 screen = ScreenSize();
  return {std::min(screen.x, screen.y * SafeAspect), screen.y};
}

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
