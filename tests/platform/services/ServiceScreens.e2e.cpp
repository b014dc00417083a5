/*
 * Plays a house video in a real window for a fixed number of frames, saves a picture of it, then
 * skips it with a scripted tap. The fixture stacks its parts: the window draws, a scripted backend
 * around it adds pointer input, and the game loop drives the scene through that wrapper. Pictures
 * are read back from the window itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/GameLoop.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/WindowBackend.h"
#include "platform/services/HouseVideo.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/ScriptedWindow.h"

namespace {

using namespace platform;

// A real window over a scene with the sky and a stand-in for the game's menu, in English.
class ServiceScreensTest : public testing::Test {
 protected:
  ServiceScreensTest() {
    LocalizationTable::Load(Resources::LoadText("Common"));
    LocalizationTable::SetLanguage("English");
    options.vsync = false;
    // Screenshot reads the last frame back after it was shown, so the window has to keep it.
    options.keepLastFrame = true;
  }

  void SetUp() override {
    // The order matters: the scripted backend is built on the window, and the loop on the backend.
    window.emplace(options);
    backend.emplace(*window);
    scene.CreateObject("Camera").AddComponent<Camera>();
    GameObject& menu = scene.CreateObject("Menu");
    menu.AddComponent<UIRoot>();
    auto& title = scene.CreateObject("Title", &menu.GetTransform()).AddComponent<Label>();
    title.SetSize({500, 100});
    title.SetFontSize(72);
    title.SetText("Gust Panda");
    title.GetTransform().SetLocalPosition({0, 300, 0});
    loop.emplace(scene, *backend);
  }

  // Runs `frames` frames and writes the last one to GP_BINARY_DIR/<name>.png.
  void Screenshot(int frames, const std::string& name) {
    loop->RunFrames(frames);
    Png::Write(std::string(GP_BINARY_DIR "/") + name + ".png", window->LastFrame());
  }
  // Press and release fall in separate frames, so the loop sees the pointer held for one frame
  // before it goes up.
  void Tap(Vector2 units) {
    backend->Script().PointerDown(UIRoot::UIToScreen(units));
    loop->RunFrame();
    backend->Script().PointerUp(UIRoot::UIToScreen(units));
    loop->RunFrame();
  }

  WindowOptions options;
  std::optional<WindowBackend> window;
  std::optional<gptest::ScriptedWindow> backend;
  Scene scene;
  std::optional<GameLoop> loop;
};

TEST_F(ServiceScreensTest, TheHouseVideoPlaysItsClipUntilItIsSkipped) {
  HouseVideo video;
  video.Initialize("1234567");
  std::optional<ShowResult> result;
  video.Show("rewardedVideo", [&](ShowResult r) { result = r; });
  Screenshot(80, "service-house-video-e2e");
  ASSERT_TRUE(video.Showing());
  // At 60 frames a second, 80 frames take about 1.333 seconds off the clip.
  EXPECT_NEAR(video.Showing()->Remaining(), HouseVideo::DefaultSeconds - 80.0f / 60, 1e-3);
  Tap({0, -330});
  // The result is empty until the callback runs, so this also fails if the tap ended nothing.
  EXPECT_EQ(result, ShowResult::Skipped);
}

}  // namespace
