#pragma once

#include <memory>

#include "platform/base/Image.h"

namespace platform {

class Camera;
class Scene;

// Draws scenes with one SDL renderer (handed over as `nativeRenderer`, an SDL_Renderer that
// outlives the canvas): the world as a camera sees it, sprites and particles by sorting
// order, then every UI tree over it, their sprites from the scene's atlas (SceneAtlas). It
// keeps its own copies of the atlas and of the label images in the renderer's memory; a
// label's image is made again only when its revision, size in pixels or colour changes.
class Canvas {
 public:
  explicit Canvas(void* nativeRenderer);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Clears the output and draws `scene` seen by `camera` (the main camera when nullptr; with
  // no camera at all the output shows the sky and the UI only).
  void Draw(Scene& scene, const Camera* camera = nullptr);
  // The pixels drawn so far.
  Image ReadPixels() const;
  int Width() const;
  int Height() const;
  // How many label images this canvas has made (for checking that labels are cached).
  int LabelImagesMade() const noexcept;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace platform
