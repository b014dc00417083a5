#include <gtest/gtest.h>

#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/PixelCount.h"
#include "tests/support/SmallAtlas.h"

namespace {

using namespace platform;

// Draws the immediate-mode GUI's button in the top-left corner.
struct ConsoleButton : Component, GuiDrawer {
  void OnGui() override { Gui::Button({0, 0, 200, 80}, "Console"); }
};

bool Near(const Color& a, const Color& b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of the rectangle [x0, x1) x [y0, y1) close to `color`.
int Count(const Image& image, int x0, int y0, int x1, int y1, const Color& color, float tolerance) {
  return gptest::CountPixels(image, x0, y0, x1, y1, [&](const Color& pixel) { return Near(pixel, color, tolerance); });
}

TEST(WindowBackend, DrawsASpriteAndAMarkedUpLabelInARealWindow) {
  WindowOptions options;
  options.vsync = false;
  options.keepLastFrame = true;
  WindowBackend backend(options);
  EXPECT_EQ(Screen::Width(), 540);
  EXPECT_EQ(Screen::Height(), 960);

  Scene scene;
  gptest::UseSmallAtlas(scene);
  scene.CreateObject("Camera").AddComponent<Camera>();
  // The tomato in the upper half: the view is 10 units high, so 4 units are 384 pixels.
  GameObject& tomato = scene.CreateObject("Tomato");
  tomato.GetTransform().SetPosition({0, 2.5f, 0});
  auto& sprite = tomato.AddComponent<SpriteRenderer>();
  sprite.SetSpriteName("Tomato");
  sprite.SetSize({4, 4});
  GameObject& ui = scene.CreateObject("UI");
  ui.AddComponent<UIRoot>();
  GameObject& text = scene.CreateObject("Label", &ui.GetTransform());
  text.GetTransform().SetLocalPosition({0, -250, 0});
  auto& label = text.AddComponent<Label>();
  label.SetSize({1000, 300});
  label.SetFontSize(80);
  label.SetEffect(TextEffect::Outline);
  label.SetText("[c83232]RED[-] WHITE");
  scene.CreateObject("Console").AddComponent<ConsoleButton>();

  GameLoop loop(scene, backend);
  loop.RunFrames(3);
  const Image frame = backend.LastFrame();
  Png::Write(GP_BINARY_DIR "/window-e2e.png", frame);
  ASSERT_EQ(frame.Width(), 540);
  ASSERT_EQ(frame.Height(), 960);

  const Color sky = Camera::Sky();
  EXPECT_TRUE(Near(frame.GetPixel(300, 5), sky, 0.02f));
  EXPECT_TRUE(Near(frame.GetPixel(534, 954), sky, 0.02f));
  // The tomato (pixels 78 ... 462 across, 48 ... 432 down) is mostly red.
  EXPECT_GT(Count(frame, 78, 48, 462, 432, {0.85f, 0.15f, 0.1f}, 0.2f), 40000);
  // The label's row (y 720 from the top, 80 units = 77 pixels high): the marked word is
  // drawn in (200, 50, 50), the rest in white, with a dark outline.
  EXPECT_GT(Count(frame, 0, 670, 540, 770, {200 / 255.0f, 50 / 255.0f, 50 / 255.0f}, 0.05f), 300);
  EXPECT_GT(Count(frame, 0, 670, 540, 770, Color::White(), 0.05f), 300);
  EXPECT_GT(Count(frame, 0, 670, 540, 770, Color::Black(), 0.1f), 300);
  EXPECT_EQ(Count(frame, 0, 400, 540, 600, {200 / 255.0f, 50 / 255.0f, 50 / 255.0f}, 0.05f), 0);
  // The GUI's button covers the top-left corner, tinting the sky.
  EXPECT_EQ(Count(frame, 2, 2, 198, 78, sky, 0.02f), 0);
  EXPECT_TRUE(Near(frame.GetPixel(202, 40), sky, 0.02f));
  EXPECT_FALSE(backend.RendererName().empty());
}

}  // namespace
