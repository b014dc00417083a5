/*
 * Creates the camera, whose two background colours make the sky, and one drifting sprite for each
 * row of the cloud table. The objects belong to the scene; only the camera is handed back, and
 * each cloud moves by its own CloudDrift.
 */
#include "game/scene/Sky.h"

#include "game/scene/CloudDrift.h"
#include "game/scene/Look.h"
#include "game/scene/ViewFit.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// Position, width and speed are in world units.
struct CloudPlace {
  float x, y, width, speed, alpha;
};

// Far clouds are smaller, fainter and slower.
constexpr CloudPlace Clouds[] = {
    {-2.9f, 2.7f, 3.8f, 0.2f, 0.95f},
    {3.0f, 6.7f, 3.0f, 0.14f, 0.85f},
    {-1.4f, -3.3f, 2.6f, 0.1f, 0.7f},
};

}  // namespace

platform::Camera& Sky::Build(platform::Scene& scene) {
  platform::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<platform::Camera>();
  cameraObject.AddComponent<ViewFit>();
  camera.SetBackgroundColor(Look::SkyTop);
  camera.SetBackgroundBottomColor(Look::SkyBottom);

  for (const CloudPlace& place : Clouds) {
    platform::GameObject& cloud = scene.CreateObject("Cloud");
    cloud.GetTransform().SetPosition({place.x, place.y, 0});
    auto& sprite = cloud.AddComponent<platform::SpriteRenderer>();
    sprite.SetSpriteName("Cloud");
    // Clouds are half as high as wide: the first is 3.8 by 1.9.
    sprite.SetSize({place.width, place.width / 2});
    sprite.SetColor({1, 1, 1, place.alpha});
    sprite.SetSortingOrder(Look::CloudOrder);
    auto& drift = cloud.AddComponent<CloudDrift>();
    drift.Speed = place.speed;
    // Half the sprite's width, so it must follow the size set above.
    drift.HalfWidth = place.width / 2;
  }
  return camera;
}

}  // namespace game
