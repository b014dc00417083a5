/*
 * Owns a chain of three SDL-backed parts: a surface holding the pixels, a software renderer
 * drawing into it, and a canvas on that renderer. Drawing and reading back both go through the
 * canvas.
 */
#include "platform/render/RenderTexture.h"

#include <SDL.h>

#include <string>

#include "platform/base/Exceptions.h"
#include "platform/render/Canvas.h"

namespace platform {

struct RenderTexture::Target {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Canvas> canvas;

  // Tears down in reverse order of creation, as each part uses the one before it. The null checks
  // cover a constructor that threw halfway.
  ~Target() {
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

RenderTexture::RenderTexture(int width, int height)
    : _target(std::make_unique<Target>()), _width(width), _height(height) {
  if (width < 1 || height < 1) throw ArgumentOutOfRangeException("A render texture is at least 1 x 1 pixels.");
  _target->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (_target->surface) _target->renderer = SDL_CreateSoftwareRenderer(_target->surface);
  // One check catches both failures: without a surface the renderer stays null too.
  if (!_target->renderer) throw IOException(std::string("A render texture could not be made: ") + SDL_GetError());
  _target->canvas = std::make_unique<Canvas>(_target->renderer);
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Draw(Scene& scene, const Camera& camera) { _target->canvas->Draw(scene, &camera); }

Image RenderTexture::ReadPixels() const { return _target->canvas->ReadPixels(); }

Canvas& RenderTexture::GetCanvas() { return *_target->canvas; }

}  // namespace platform
