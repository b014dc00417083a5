#pragma once

#include <optional>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"

namespace platform {

class RenderTexture;

// An orthographic camera looking along +z from its object's position (its rotation is not
// used). `OrthographicSize` is half the height of the view in world units; the width follows
// the aspect ratio of what it draws on: the screen, or its target texture when it has one.
//
// Points: screen points are pixels with the origin at the bottom-left; viewport points run
// from (0, 0) at the bottom-left to (1, 1) at the top-right; z is the distance in front of
// the camera in world units in both.
class Camera final : public Component {
 public:
  // The first enabled camera of `scene`; throws NullReferenceException if none.
  static Camera& Main(Scene& scene);
  // The same, or nullptr.
  static Camera* FindMain(Scene& scene);

  float OrthographicSize() const noexcept { return _orthographicSize; }
  void SetOrthographicSize(float halfHeight) noexcept { _orthographicSize = halfHeight; }
  // What the view is cleared to before drawing; a transparent colour keeps the background
  // transparent in a render target.
  const Color& BackgroundColor() const noexcept { return _backgroundColor; }
  void SetBackgroundColor(const Color& color) noexcept { _backgroundColor = color; }
  // Set, the background is a vertical gradient from BackgroundColor at the top of the view to
  // this colour at its bottom (a sky), drawn at about the cost of a plain fill.
  const std::optional<Color>& BackgroundBottomColor() const noexcept { return _backgroundBottomColor; }
  void SetBackgroundBottomColor(std::optional<Color> color) noexcept { _backgroundBottomColor = color; }

  int PixelWidth() const;
  int PixelHeight() const;
  // Width over height of what the camera draws on, in double precision.
  double Aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // Drawing into a texture instead of the screen; nullptr draws on the screen again. The
  // texture must outlive its use here.
  RenderTexture* TargetTexture() const noexcept { return _targetTexture; }
  void SetTargetTexture(RenderTexture* texture) noexcept { _targetTexture = texture; }
  // Draws the scene once into the target texture (nothing without one: the screen is drawn
  // every frame anyway).
  void Render();

  void OnEnable() override;
  void OnDisable() override;

  // The sky the game is drawn against.
  static constexpr Color Sky() { return {0.53f, 0.78f, 0.95f, 1}; }

 private:
  float _orthographicSize = 5;
  Color _backgroundColor = Sky();
  std::optional<Color> _backgroundBottomColor;
  RenderTexture* _targetTexture = nullptr;
};

}  // namespace platform
