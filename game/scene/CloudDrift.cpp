/*
 * Shifts the cloud by the unscaled frame time, then wraps it about the camera's centre, so the
 * wrap follows a camera that moves.
 */
#include "game/scene/CloudDrift.h"

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/time/GameClock.h"

namespace game {

void CloudDrift::Update() {
  if (!GetScene().Drawn()) return;
  const platform::Camera* camera = platform::Camera::FindMain(GetScene());
  if (!camera) return;
  platform::Transform& transform = GetTransform();
  platform::Vector3 position = transform.Position();
  position.x += Speed * Clock().UnscaledDeltaTime();
  // Half the view plus half the cloud: size 5, aspect 0.5 and HalfWidth 2 give 4.5.
  const float edge = static_cast<float>(camera->OrthographicSize() * camera->Aspect()) + HalfWidth;
  const float centre = camera->GetTransform().Position().x;
  if (position.x > centre + edge) position.x = centre - edge;
  if (position.x < centre - edge) position.x = centre + edge;
  transform.SetPosition(position);
}

}  // namespace game
