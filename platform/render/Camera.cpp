/*
 * Converts points between world, viewport and pixels for an orthographic view, and lists the
 * camera with its scene while it is enabled, which is where the main camera is looked up. Screen
 * conversions go through the viewport ones, which undo each other up to rounding. Pixel sizes are
 * read anew on each call, so results follow the current target.
 */
#include "platform/render/Camera.h"

#include "platform/base/Exceptions.h"
#include "platform/core/EnabledComponents.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderTexture.h"

namespace platform {

Camera* Camera::FindMain(Scene& scene) {
  const auto& cameras = scene.System<EnabledComponents<Camera>>().All();
  return cameras.empty() ? nullptr : cameras.front();
}

Camera& Camera::Main(Scene& scene) {
  Camera* camera = FindMain(scene);
  if (!camera) throw NullReferenceException("The scene has no enabled camera.");
  return *camera;
}

int Camera::PixelWidth() const { return _targetTexture ? _targetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return _targetTexture ? _targetTexture->Height() : Screen::Height(); }

// The cast comes before the division: 1920 / 1080 in integers would give 1 instead of about 1.78.
double Camera::Aspect() const { return static_cast<double>(PixelWidth()) / PixelHeight(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = GetTransform().Position();
  const double height = 2.0 * _orthographicSize;
  const double width = height * Aspect();
  // With size 5 and aspect 2 the view is 20 wide, so a point 5 right of the eye gets 5 / 20 + 0.5
  // = 0.75.
  return {static_cast<float>((world.x - eye.x) / width + 0.5), static_cast<float>((world.y - eye.y) / height + 0.5),
          world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = GetTransform().Position();
  const double height = 2.0 * _orthographicSize;
  const double width = height * Aspect();
  // The way back: 0.75 gives (0.75 - 0.5) x 20 = 5 units right of the eye.
  return {static_cast<float>(eye.x + (viewport.x - 0.5) * width),
          static_cast<float>(eye.y + (viewport.y - 0.5) * height), eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 viewport = WorldToViewportPoint(world);
  return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z});
}

void Camera::Render() {
  if (_targetTexture) _targetTexture->Draw(GetScene(), *this);
}

void Camera::OnEnable() { GetScene().System<EnabledComponents<Camera>>().Add(*this); }

void Camera::OnDisable() { GetScene().System<EnabledComponents<Camera>>().Remove(*this); }

}  // namespace platform
