#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/debug/DebugConsole.h"
#include "game/scene/GameScene.h"
#include "game/scene/Look.h"
#include "game/shell/ScriptedWindow.h"
#include "platform/base/Log.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/Png.h"
#include "platform/render/WindowBackend.h"
#include "tests/support/GameAtlas.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelCount.h"

namespace {

using platform::Color;
using platform::Image;

bool NearSky(const Color& c) {
  const auto near = [](const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
  };
  const Color top = game::Look::SkyTop;
  const Color bottom = game::Look::SkyBottom;
  // Anywhere on the gradient between its two ends.
  for (float t = 0; t <= 1; t += 0.05f) {
    if (near(c, {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1}))
      return true;
  }
  return false;
}

// A run in the real window with both tools on and the console opened with the back-quote key:
// the log over the lower part of the screen, the frame rate in the bottom-right corner, the
// hearts, score and buttons at the top untouched.
TEST(DebugToolsWindow, TheConsoleOpensOverARunWithItsLogAndTheFrameRateBesideIt) {
  const gptest::LogCapture quiet;
  platform::WindowOptions options;
  options.vsync = false;
  platform::WindowBackend window(options);
  platform::Scene scene;
  gptest::UseGameAtlas(scene);
  game::ScriptedWindow backend(window, game::PlayScript::Parse("0 seed 3\n1.5 key Return\n"), scene);
  game::GameScene::Build(scene, {.fps = true, .console = true});
  platform::GameLoop loop(scene, backend);

  loop.RunFrames(180);
  platform::Log::Info("Wind from the left");
  platform::Log::Warning("Panda was hit by a Rugby ball");
  backend.Input().Tap(platform::KeyCode::BackQuote);
  loop.RunFrames(2);
  ASSERT_TRUE(scene.FindObjectOfType<common::DebugConsole>()->Expanded());
  backend.SetKeepLastFrame(true);
  loop.RunFrame();
  const Image frame = backend.LastFrame();
  std::filesystem::create_directories(GP_BINARY_DIR "/game-e2e");
  platform::Png::Write(GP_BINARY_DIR "/game-e2e/debug-tools.png", frame);
  ASSERT_EQ(frame.Width(), 540);
  ASSERT_EQ(frame.Height(), 960);

  // The log from 0.63 of the height down to the button, over the sky below the branch.
  EXPECT_EQ(gptest::CountPixels(frame, 40, 640, 440, 880, NearSky), 0) << "the log covers the lower sky";
  const auto letter = [](const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
  EXPECT_GT(gptest::CountPixels(frame, 10, 606, 260, 624, letter), 60) << "the first log line";
  EXPECT_GT(gptest::CountPixels(frame, 10, 925, 100, 950, letter), 10) << "the button's caption";
  const auto green = [](const Color& c) { return c.g > 0.8f && c.r < 0.3f && c.b < 0.3f; };
  EXPECT_GT(gptest::CountPixels(frame, 400, 925, 540, 955, green), 40) << "the green frame rate";
  const auto red = [](const Color& c) { return c.r > 0.8f && c.g < 0.4f; };
  EXPECT_GT(gptest::CountPixels(frame, 20, 40, 180, 90, red), 300) << "the hearts";
  EXPECT_GT(gptest::CountPixels(frame, 300, 0, 540, 600, NearSky), 10000) << "the sky above the log";
}

}  // namespace
