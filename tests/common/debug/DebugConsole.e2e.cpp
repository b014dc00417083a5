/*
 * Runs the debug console in a rendered window and judges it by pixels of the last frame and by
 * where presses arrive. The first test compares one scene before and after the back quote key
 * opens the console, with a frame rate label beside it. The second puts a pressable object under
 * the console and taps the same spot with the console open and closed. Input is scripted on the
 * backend and takes effect only as the loop runs frames, so each tap is followed by some.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/debug/DebugConsole.h"
#include "common/debug/FpsMonitor.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelCount.h"
#include "tests/support/WindowWorld.h"

namespace {

using namespace platform;

bool IsSky(const Color& color) {
  const Color sky = Camera::Sky();
  // A tolerance of 0.02 is about five of 255 colour steps, enough for rounding in an 8 bit image.
  // Alpha is not compared.
  return std::abs(color.r - sky.r) < 0.02f && std::abs(color.g - sky.g) < 0.02f && std::abs(color.b - sky.b) < 0.02f;
}

TEST(DebugConsole, OpensOverTheSceneWithTheLogBesideTheFrameRate) {
  const gptest::LogCapture quiet;
  gptest::WindowWorld world;
  Scene& scene = world.scene;
  GameObject& ui = world.ui;
  GameObject& panda = scene.CreateObject("Panda", &ui.GetTransform());
  panda.GetTransform().SetLocalPosition({0, -250, 0});
  auto& pandaSprite = panda.AddComponent<Sprite>();
  pandaSprite.SetSpriteName("Panda");
  pandaSprite.SetSize({240, 240});
  // The frame rate in the top-right corner (x 330 ... 540, y 10 ... 60 in pixels).
  GameObject& rate = scene.CreateObject("Fps", &ui.GetTransform());
  rate.GetTransform().SetLocalPosition({171, 465, 0});
  auto& label = rate.AddComponent<Label>();
  label.SetSize({220, 50});
  label.SetFontSize(36);
  label.SetAlignment(TextAlignment::Right);
  label.SetEffect(TextEffect::Outline);
  rate.AddComponent<common::FpsMonitor>().Text = &label;
  auto& console = scene.CreateObject("Console").AddComponent<common::DebugConsole>();
  console.Show = true;
  // The console spans y 80 ... 680, so the probe at (270, 400) lies inside it and shows sky only
  // while it is closed. The larger ViewRect gives it content beyond its visible area.
  console.PosRect = {0, 80, 540, 600};
  console.ViewRect = {0, 0, 1000, 1000};

  Log::Info("Run started");
  Log::Warning("The wind blows from the left");
  Log::Error("Panda was hit by a Rugby ball");

  // At 60 frames a second the monitor's half second window closes after about 30 frames, so the
  // label already has its text after 40.
  world.loop.RunFrames(40);
  const Image closed = world.window.LastFrame();
  ASSERT_EQ(closed.Width(), 540);
  EXPECT_TRUE(IsSky(closed.GetPixel(270, 400))) << "only the button shows until the console opens";
  EXPECT_FALSE(IsSky(closed.GetPixel(100, 40))) << "the Console button";

  world.backend.Script().Tap(KeyCode::BackQuote);
  world.loop.RunFrames(3);
  ASSERT_TRUE(console.Expanded());
  const Image open = world.window.LastFrame();
  // Leaves the picture in the build folder for a look by eye; no check reads it back.
  Png::Write(GP_BINARY_DIR "/debug-console-e2e.png", open);

  EXPECT_EQ(label.Text(), "60.00 FPS ");
  const auto green = [](const Color& c) { return c.g > 0.8f && c.r < 0.3f && c.b < 0.3f; };
  EXPECT_GT(gptest::CountPixels(open, 330, 10, 540, 60, green), 50) << "the green frame rate";
  // This area ends at y 600, above the panda, whose 240 pixel sprite is centred 250 below the
  // middle and starts near y 610. Without the console it would be sky.
  EXPECT_EQ(gptest::CountPixels(open, 20, 100, 400, 600, IsSky), 0) << "the text area covers the scene";
  const auto letter = [](const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
  EXPECT_GT(gptest::CountPixels(open, 0, 80, 300, 140, letter), 30) << "the first log lines";
}

struct PressCount : Component, PointerHandler {
  int presses = 0;
  // Counts the press and not the release, so one tap adds exactly one.
  void OnPress(bool down) override { presses += down ? 1 : 0; }
};

// The open console covers the screen's middle; a press on it stays with the console, and once
// it closes (only its button is left, in the top-left corner) the same press reaches the game.
// The button takes the pointer itself: a tap on it opens the console again.
TEST(DebugConsole, APressOnTheOpenConsoleDoesNotReachTheUiBeneath) {
  const gptest::LogCapture quiet;
  gptest::WindowWorld world;
  GameObject& play = world.scene.CreateObject("Play", &world.ui.GetTransform());
  play.AddComponent<BoxCollider2D>().SetSize({300, 200});
  const auto& button = play.AddComponent<PressCount>();
  auto& console = world.scene.CreateObject("Console").AddComponent<common::DebugConsole>();
  console.Show = true;
  console.PosRect = {0, 80, 540, 600};
  const auto tapAt = [&](Vector2 pixels) {
    // Press and release fall in separate frames, so the loop sees the pointer held down for one
    // frame.
    world.backend.Script().PointerDown(pixels);
    world.loop.RunFrames(1);
    world.backend.Script().PointerUp(pixels);
    world.loop.RunFrames(1);
  };
  // The window's middle lies both in the console's rectangle and in the 300 x 200 collider, so
  // only the console's state decides who gets the press.
  const auto tapMiddle = [&] { tapAt({270, 480}); };

  world.backend.Script().Tap(KeyCode::BackQuote);
  world.loop.RunFrames(3);
  ASSERT_TRUE(console.Expanded());
  tapMiddle();
  EXPECT_EQ(button.presses, 0);
  EXPECT_TRUE(console.Expanded());

  world.backend.Script().Tap(KeyCode::BackQuote);
  world.loop.RunFrames(3);
  ASSERT_FALSE(console.Expanded());
  tapMiddle();
  EXPECT_EQ(button.presses, 1);

  // The button's middle, 40 pixels below the top of the 960 pixels high window.
  tapAt({100, 920});
  EXPECT_TRUE(console.Expanded());
  // The tap on the button must not count as a press on the object either.
  EXPECT_EQ(button.presses, 1);
}

}  // namespace
