/*
 * Checks how a camera gets its aspect, converts points between viewport, screen and world, and is
 * chosen as the main one, all on a headless backend. The screen gives the size unless a target
 * texture is set. Viewport points run from 0 to 1 across the view, screen points count pixels, and
 * z in both is the distance from the camera.
 */
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Camera;
using platform::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

struct CameraWorld : gptest::HeadlessWorld {
  // The base is built before this member, so the scene exists when the camera is added.
  Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
};

TEST(Camera, AspectFollowsTheScreen) {
  CameraWorld world;
  EXPECT_DOUBLE_EQ(Camera::Main(world.scene).Aspect(), 540.0 / 960.0);
  world.backend.SetScreenSize(1000, 500);
  EXPECT_DOUBLE_EQ(Camera::Main(world.scene).Aspect(), 2.0);
}

TEST(Camera, ConvertsBetweenViewportScreenAndWorld) {
  CameraWorld world;
  world.backend.SetScreenSize(800, 400);  // aspect 2: the view is 20 x 10 units at size 5
  world.camera.GetTransform().SetPosition({1, 2, -10});
  struct Case {
    Vector3 viewport, world, screen;
  };
  // The last row, traced: x is 1 + (0.75 - 0.5) * 20 = 6, y is 2 + (0.25 - 0.5) * 10 = -0.5 and z
  // is -10 + 5 = -5; in pixels, 0.75 * 800 = 600 and 0.25 * 400 = 100.
  const Case cases[] = {
      {{0.5f, 0.5f, 10}, {1, 2, 0}, {400, 200, 10}},      {{0, 0, 10}, {-9, -3, 0}, {0, 0, 10}},
      {{1, 1, 10}, {11, 7, 0}, {800, 400, 10}},           {{0, 1, 0}, {-9, 7, -10}, {0, 400, 0}},
      {{0.75f, 0.25f, 5}, {6, -0.5f, -5}, {600, 100, 5}},
  };
  for (const Case& c : cases) {
    ExpectNear(world.camera.ViewportToWorldPoint(c.viewport), c.world);
    ExpectNear(world.camera.WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(world.camera.ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(world.camera.WorldToScreenPoint(c.world), c.screen);
  }
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
  CameraWorld world;
  world.camera.SetOrthographicSize(10);
  ExpectNear(world.camera.ViewportToWorldPoint({1, 1, 0}), {10.0f * 540 / 960, 10, 0});
}

TEST(Camera, ATargetTextureGivesTheSizeAndAspect) {
  CameraWorld world;
  platform::RenderTexture target(300, 100);
  world.camera.SetTargetTexture(&target);
  EXPECT_EQ(world.camera.PixelWidth(), 300);
  EXPECT_DOUBLE_EQ(world.camera.Aspect(), 3.0);
  // Half the height is 5 and half the width 5 * 3 = 15.
  ExpectNear(world.camera.ScreenToWorldPoint({300, 100, 0}), {15, 5, 0});
}

TEST(Camera, MainIsTheFirstEnabledCameraAndNoneFails) {
  CameraWorld world;
  Camera& second = world.scene.CreateObject("Second").AddComponent<Camera>();
  EXPECT_EQ(&Camera::Main(world.scene), &world.camera);
  world.camera.SetEnabled(false);
  EXPECT_EQ(&Camera::Main(world.scene), &second);
  // An inactive owner rules its camera out just as disabling the component does.
  second.Owner().SetActive(false);
  EXPECT_EQ(Camera::FindMain(world.scene), nullptr);
  EXPECT_THROW(Camera::Main(world.scene), platform::NullReferenceException);
}

}  // namespace
