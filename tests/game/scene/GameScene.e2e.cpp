/*
 * Plays the game in a real window from a script of timed keys and screenshots, then judges single
 * pixels at known points of the interface. The script covers the menu, the start of the run and
 * one dodge; after that the test runs frames itself until the panel it wants is open, and takes
 * the final picture from the backend's last frame. The pictures are left in the build tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "game/scene/GameScene.h"
#include "game/scene/Look.h"
#include "game/shell/ScriptedWindow.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/Canvas.h"
#include "platform/render/Png.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/GameAtlas.h"

namespace {

using platform::Color;

// Compares each channel by itself and leaves alpha out.
bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(const Color& c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// A pixel of a UI point (units from the centre, y up) on the 540 x 960 window.
Color At(const platform::Image& frame, platform::Vector2 units) {
  // UIToScreen gives y upwards while image rows count from the top, hence the flip. For {-231,
  // 432} the pixels are about (48.2, 894.7), cut to 48 and 894, and the row is 960 - 1 - 894 = 65.
  const platform::Vector2 pixels = platform::UIRoot::UIToScreen(units);
  return frame.GetPixel(static_cast<int>(pixels.x), frame.Height() - 1 - static_cast<int>(pixels.y));
}

const std::filesystem::path Shots = std::filesystem::path(GP_BINARY_DIR) / "game-e2e";

// The game in its real window, played by a script: the menu, a run with a gust and a dodge,
// then the run lost by standing still, the item card and the result.
TEST(GameSceneWindow, AScriptedRunShowsTheMenuARunInFlightAndTheResult) {
  std::filesystem::create_directories(Shots);
  platform::WindowOptions options;
  options.vsync = false;
  platform::WindowBackend window(options);
  platform::Scene scene;
  game::ScriptedWindow backend(window,
                               game::PlayScript::Parse("0 seed 3\n"
                                                       "1.4 shot " +
                                                       (Shots / "menu.png").string() +
                                                       "\n"
                                                       "1.5 key Return\n"
                                                       "5.7 key Right\n"
                                                       "5.8 shot " +
                                                       (Shots / "run.png").string() + "\n"),
                               scene);
  gptest::UseGameAtlas(scene);
  const game::GameScene parts = game::GameScene::Build(scene);
  platform::GameLoop loop(scene, backend);
  // The condition is tested before each frame and once more after the last, so success on the
  // final allowed frame still counts. The limit keeps a panel that never opens from hanging the
  // test.
  const auto runUntil = [&](const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit && !done(); ++frame) loop.RunFrame();
    return done();
  };

  // These frames have to carry the script past its shot at 1.4, because the picture is read from
  // disk next.
  loop.RunFrames(90);
  const platform::Image menu = platform::Png::Read(Shots / "menu.png");
  ASSERT_EQ(menu.Width(), 540);
  EXPECT_TRUE(Near(At(menu, {-120, -215}), game::Look::Primary))
      << "the play button: " << Describe(At(menu, {-120, -215}));
  EXPECT_TRUE(Near(At(menu, {-200, 495}), game::Look::SkyTop, 0.04f)) << Describe(At(menu, {-200, 495}));
  EXPECT_TRUE(Near(At(menu, {-133, -405}), Color::White(), 0.03f)) << "a round button";

  // The run: no label is drawn anew while nothing it shows changes.
  loop.RunFrames(60);
  // Counted only after 60 more frames, so that labels made in the change from menu to run are not
  // held against the run.
  const int labelsMade = window.GetCanvas().LabelImagesMade();
  loop.RunFrames(120);
  EXPECT_EQ(window.GetCanvas().LabelImagesMade(), labelsMade);
  ASSERT_TRUE(runUntil([] { return std::filesystem::exists(Shots / "run.png"); }, 300));
  const platform::Image run = platform::Png::Read(Shots / "run.png");
  const Color heart = At(run, {-231, 432});
  EXPECT_GT(heart.r, 0.8f) << "the first heart is red: " << Describe(heart);
  EXPECT_LT(heart.g, 0.4f);
  EXPECT_FALSE(Near(At(run, {-120, -215}), game::Look::Primary)) << "the menu has gone";
  EXPECT_TRUE(Near(At(run, {131, 432}), Color::White(), 0.03f)) << "the pause button's face";

  // Standing still loses the run; its item is new, then the result follows.
  ASSERT_TRUE(runUntil([&] { return parts.ui->ItemUnlockedPanel->State() == common::TweenPanelState::Opened; }, 4000));
  backend.Input().Tap(platform::KeyCode::Return);
  ASSERT_TRUE(runUntil([&] { return parts.ui->ResultPanel->State() == common::TweenPanelState::Opened; }, 200));
  // Must be switched on before the frame that is to be read back.
  backend.SetKeepLastFrame(true);
  loop.RunFrame();
  const platform::Image result = backend.LastFrame();
  platform::Png::Write(Shots / "result.png", result);
  EXPECT_TRUE(Near(At(result, {-200, 200}), Color::White(), 0.1f)) << "the card: " << Describe(At(result, {-200, 200}));
  EXPECT_TRUE(Near(At(result, {-120, -160}), game::Look::Primary)) << "the menu button";
  // The one point comes from the scripted dodge at 5.7; standing still afterwards adds none.
  EXPECT_EQ(parts.ui->Result->Text(), "1");
}

}  // namespace
