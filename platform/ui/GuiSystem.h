#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/core/SceneSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

namespace platform {

class Component;
class Scene;

// The immediate-mode GUI's part of a scene: the components that draw with it, and where its
// last pass drew. What the GUI drew covers the game there, so a press there is the GUI's alone:
// the system is the cover of the scene's Input, which keeps such a press from the components
// and from the UI's pointer routing.
class GuiSystem final : public SceneSystem, public Input::Cover {
 public:
  // Hears of the scene's drawers from now on, and finds those it already has.
  explicit GuiSystem(Scene& scene);
  ~GuiSystem() override;
  GuiSystem(const GuiSystem&) = delete;
  GuiSystem& operator=(const GuiSystem&) = delete;

  void ComponentAdded(Component& component) override;

  // The drawers on active objects that have something to draw (GuiDrawer::HasGui), in the
  // order they were found. The list is the system's own and changes with the next call.
  const std::vector<GuiDrawer*>& DrawersWithGui();

  // Where the last pass drew, in screen pixels from the top-left corner; none after a frame
  // without a pass.
  void SetDrawnAreas(const std::vector<GuiRect>& areas);
  // Whether a pointer at `pixels` (from the bottom-left corner, as Input has it) is on what
  // the GUI drew last.
  bool Covers(Vector2 pixels) const noexcept override;

 private:
  struct Drawer {
    Ref<Component> component;
    GuiDrawer* drawer;
  };

  Input& _input;
  std::vector<Drawer> _drawers;
  std::vector<GuiDrawer*> _withGui;
  std::vector<GuiRect> _drawnAreas;
};

}  // namespace platform
