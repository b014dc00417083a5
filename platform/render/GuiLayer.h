#pragma once

#include <memory>

namespace platform {

class Input;
class Scene;

// The immediate-mode GUI drawn over the scene with one SDL renderer (given as
// `nativeRenderer`, an SDL_Renderer that outlives the layer): it feeds the GUI the pointer,
// runs OnGui on the scene's GuiDrawers and draws what they asked for.
class GuiLayer {
 public:
  explicit GuiLayer(void* nativeRenderer);
  ~GuiLayer();
  GuiLayer(const GuiLayer&) = delete;
  GuiLayer& operator=(const GuiLayer&) = delete;

  // Does nothing when the scene has no active GuiDrawer.
  void Draw(Scene& scene, float deltaSeconds);

 private:
  // Whether the GUI's context and font are made; false when they cannot be (logged once).
  bool Start();

  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace platform
