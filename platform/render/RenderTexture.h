#pragma once

#include <memory>

#include "platform/base/Image.h"

namespace platform {

class Camera;
class Canvas;
class Scene;

// An off-screen image of a fixed size that cameras draw into (Camera::SetTargetTexture),
// with 8-bit red, green, blue and alpha: a transparent background stays transparent. It draws
// in software, so it needs no window or display.
class RenderTexture {
 public:
  // Throws ArgumentOutOfRangeException for a size below 1 pixel.
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const noexcept { return _width; }
  int Height() const noexcept { return _height; }

  // Draws `scene` as `camera` sees it over the whole texture.
  void Draw(Scene& scene, const Camera& camera);
  Image ReadPixels() const;
  // The canvas that draws here.
  Canvas& GetCanvas();

 private:
  struct Target;
  std::unique_ptr<Target> _target;
  int _width;
  int _height;
};

}  // namespace platform
