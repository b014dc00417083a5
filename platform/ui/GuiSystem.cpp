/*
 * Tracks the components that can draw GUI and tells the input which pixels it covers. The
 * constructor passes existing components through ComponentAdded, then registers the system as
 * cover. Covers tests the areas last stored by SetDrawnAreas.
 */
#include "platform/ui/GuiSystem.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"

namespace platform {

GuiSystem::GuiSystem(Scene& scene) : _input(scene.GetInput()) {
  for (const auto& object : scene.Objects()) {
    for (const auto& component : object->Components()) ComponentAdded(*component);
  }
  _input.SetCover(this);
}

// The scene's systems go before its input.
GuiSystem::~GuiSystem() { _input.SetCover(nullptr); }

void GuiSystem::ComponentAdded(Component& component) {
  if (auto* drawer = dynamic_cast<GuiDrawer*>(&component)) _drawers.push_back({component, drawer});
}

const std::vector<GuiDrawer*>& GuiSystem::DrawersWithGui() {
  // Must come first: the raw drawer pointer is usable only while its component lives.
  std::erase_if(_drawers, [](const Drawer& drawer) { return !drawer.component; });
  _withGui.clear();
  for (const Drawer& drawer : _drawers) {
    if (drawer.component->Owner().ActiveInHierarchy() && drawer.drawer->HasGui()) _withGui.push_back(drawer.drawer);
  }
  return _withGui;
}

void GuiSystem::SetDrawnAreas(const std::vector<GuiRect>& areas) { _drawnAreas.assign(areas.begin(), areas.end()); }

bool GuiSystem::Covers(Vector2 pixels) const noexcept {
  // Flips y to count from the top: at height 1080, a pointer at 1000 becomes 80.
  const float x = pixels.x, y = static_cast<float>(Screen::Height()) - pixels.y;
  return std::any_of(_drawnAreas.begin(), _drawnAreas.end(), [x, y](const GuiRect& area) {
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
  });
}

}  // namespace platform
