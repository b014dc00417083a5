/*
 * Checks which settings switch the debug tools on, that the tools keep clear of the game's own
 * widgets, and that the screenshot key saves a picture. ToolsScene builds the whole game scene
 * without a window and turns widgets into pixel rectangles measured from the top-left corner, the
 * space the console's rectangles use too, so layout is judged by comparing rectangles. The screen
 * size is read through static functions and reaches beyond one scene, which is why ToolsScene puts
 * the default back at its end.
 */
#include "game/scene/DebugTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/debug/DebugConsole.h"
#include "common/debug/FpsMonitor.h"
#include "game/run/GameRandom.h"
#include "game/scene/GameScene.h"
#include "platform/base/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Png.h"
#include "platform/system/DataFolder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "tests/support/GameAtlas.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using game::DebugSwitches;
using platform::GuiRect;

struct SwitchCase {
  const char* settings;
  bool debugOption;
  bool fps;
  bool console;
};

TEST(DebugSwitches, TheSettingsAndTheDebugOptionSwitchTheToolsOnAndBothAreOffByDefault) {
  const gptest::LogCapture quiet;
  // The debug option outweighs settings that say false, as the last but one case shows. In the
  // last case the values have the wrong type, a string and a number, and count as off instead of
  // raising an error.
  const SwitchCase cases[] = {
      {"{}", false, false, false},
      {R"({"debug.fps": true})", false, true, false},
      {R"({"debug.console": true})", false, false, true},
      {R"({"debug.fps": true, "debug.console": true})", false, true, true},
      {"{}", true, true, true},
      {R"({"debug.fps": false, "debug.console": false})", true, true, true},
      {R"({"debug.fps": "yes", "debug.console": 1})", false, false, false},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(std::string(c.settings) + (c.debugOption ? " --debug" : ""));
    const DebugSwitches switches = DebugSwitches::Read(platform::Settings::Parse(c.settings, "test"), c.debugOption);
    EXPECT_EQ(switches.fps, c.fps);
    EXPECT_EQ(switches.console, c.console);
  }
}

// The game's scene with its tools on the headless backend, its files in a new data folder.
struct ToolsScene {
  // Members are destroyed in reverse order, so the folder and the log capture outlive the world
  // that uses them.
  gptest::TempFolder data;
  gptest::LogCapture log;
  gptest::HeadlessWorld world;
  game::GameScene parts;

  explicit ToolsScene(const DebugSwitches& switches, int width = 540, int height = 960) {
    // Folder, seed, screen size and atlas are all set before Build, so whatever the build reads or
    // writes already finds the test's values.
    world.scene.GetContext().Get<platform::DataFolder>().Set(data.Path());
    game::GameRandom::Of(world.scene).Seed(1);
    world.backend.SetScreenSize(width, height);
    gptest::UseGameAtlas(world.scene);
    parts = game::GameScene::Build(world.scene, switches);
    world.Frames(2);
  }
  ~ToolsScene() { world.backend.SetScreenSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight); }

  common::DebugConsole& Console() { return *world.scene.FindObjectOfType<common::DebugConsole>(); }
  void Play() {
    world.Seconds(1);
    parts.engine->Play();
    world.Seconds(1.5);
  }
  // Where a widget is drawn, in the GUI's pixels from the top-left corner.
  GuiRect PixelsOf(const platform::Widget& widget) const {
    // The world position is first brought into the UI root's own units, because UIToScreen expects
    // those and not world coordinates.
    const platform::Vector2 centre = platform::UIRoot::UIToScreen(
        parts.ui->GetTransform().InverseTransformPoint(widget.GetTransform().Position()).XY());
    // The lossy scale includes the scales of all parents, so a widget inside a shrunken or
    // enlarged group gets the size it is drawn at.
    const platform::Vector3 scale = widget.GetTransform().LossyScale();
    const float perUnit = platform::UIRoot::PixelsPerUnit();
    const float width = widget.Size().x * scale.x * perUnit;
    const float height = widget.Size().y * scale.y * perUnit;
    // Screen y grows upwards and GUI y downwards, so the top edge is the screen height less the
    // centre less half the height. On a screen 960 high, a widget 40 high centred at y 900 starts
    // at 960 - 900 - 20 = 40.
    return {centre.x - width / 2, static_cast<float>(platform::Screen::Height()) - centre.y - height / 2, width,
            height};
  }
  // The names and places of the game's own widgets that are drawn now, the tools' aside.
  std::vector<std::pair<std::string, GuiRect>> GameWidgets() const {
    // Needs an object named DebugTools in the scene; widgets beneath it are left out, or the tools
    // would be found to overlap themselves.
    const platform::Transform& tools = world.scene.FindObject("DebugTools")->GetTransform();
    std::vector<std::pair<std::string, GuiRect>> drawn;
    for (const platform::Widget* widget : world.scene.FindObjectsOfType<platform::Widget>()) {
      if (!widget->Enabled() || widget->GetTransform().IsChildOf(tools)) continue;
      float alpha = widget->Alpha();
      // Every panel above the widget dims it, so the alphas are multiplied up to the root. An
      // opaque widget in a panel at 0 ends at 0 and is left out, while 0.5 inside 0.5 gives 0.25
      // and counts as drawn.
      for (const platform::Transform* t = &widget->GetTransform(); t; t = t->Parent()) {
        if (const auto* panel = t->Owner().GetComponent<platform::Panel>()) alpha *= panel->Alpha();
      }
      if (alpha > 0.01f) drawn.emplace_back(widget->Owner().Name(), PixelsOf(*widget));
    }
    return drawn;
  }
};

// Rectangles that only touch do not overlap: one from x 0 to 10 and one starting at 10 fail the
// strict comparison.
bool Overlap(const GuiRect& a, const GuiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Unlike in Overlap the edges count as allowed, so a rectangle may lie flush with the screen's
// border.
bool Inside(const GuiRect& rect) {
  return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= static_cast<float>(platform::Screen::Width()) &&
         rect.y + rect.height <= static_cast<float>(platform::Screen::Height());
}

TEST(DebugTools, OffByDefaultNothingIsDrawnAndTheConsoleStillCollects) {
  ToolsScene tools({});
  EXPECT_EQ(tools.world.scene.FindObjectOfType<common::FpsMonitor>(), nullptr);
  EXPECT_EQ(tools.world.scene.FindObject("FrameRate"), nullptr);
  EXPECT_FALSE(tools.Console().Show);
  EXPECT_FALSE(tools.log.Contains("Debug tools on"));
  platform::Log::Warning("The wind blows from the left");
  EXPECT_TRUE(tools.Console().ShownLog().ends_with("The wind blows from the left\n")) << tools.Console().ShownLog();
}

struct ScreenSize {
  int width;
  int height;
};

// On the menu and in a run, at the default portrait size, a wide window and a small one.
TEST(DebugTools, SwitchedOnTheyStayClearOfTheGamesScoreHeartsAndButtons) {
  for (const ScreenSize size : {ScreenSize{540, 960}, ScreenSize{1280, 720}, ScreenSize{480, 640}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    ToolsScene tools({.fps = true, .console = true}, size.width, size.height);
    common::DebugConsole& console = tools.Console();
    EXPECT_TRUE(console.Show);
    EXPECT_TRUE(console.ShownLog().starts_with("Debug tools on: frame rate, console\n")) << console.ShownLog();
    const auto& rate = *tools.world.scene.FindObject("FrameRate")->GetComponent<platform::Label>();

    tools.world.Seconds(1);
    // Time is simulated here, so the rate can be compared as exact text, including its trailing
    // space.
    EXPECT_EQ(rate.Text(), "60.00 FPS ");
    EXPECT_EQ(rate.GetColor(), common::FpsMonitor::Green);
    for (const GuiRect& rect : {tools.PixelsOf(rate), console.ButtonRect}) EXPECT_TRUE(Inside(rect));
    for (const auto& [name, place] : tools.GameWidgets()) {
      EXPECT_FALSE(Overlap(place, tools.PixelsOf(rate))) << "the frame rate covers the menu's " << name;
      EXPECT_FALSE(Overlap(place, console.ButtonRect)) << "the console's button covers the menu's " << name;
    }

    tools.Play();
    EXPECT_TRUE(Inside(console.PosRect));
    const std::vector<std::pair<std::string, GuiRect>> run = tools.GameWidgets();
    // Asserted before the loop, since an empty or short list would let the overlap checks pass
    // without comparing anything. The nine are 1 score, 6 hearts and 2 buttons.
    ASSERT_GE(run.size(), 9u) << "the score, six hearts, pause and abort";
    for (const auto& [name, place] : run) {
      // PosRect joins the comparison only in a run; on the menu just the frame rate and the
      // console's button are held clear of the widgets.
      for (const GuiRect& tool : {tools.PixelsOf(rate), console.ButtonRect, console.PosRect})
        EXPECT_FALSE(Overlap(place, tool)) << "a tool covers the run's " << name;
    }
  }
}

TEST(DebugTools, SDuringARunSavesAScreenshotOfTheGameInTheDataFolder) {
  ToolsScene tools({});
  tools.Play();
  tools.world.Input().Tap(platform::KeyCode::S);
  // The tap is acted on while frames run, so the file can be looked for only after them.
  tools.world.Frames(2);
  const std::filesystem::path folder = tools.data / "screenshots";
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  EXPECT_TRUE(tools.log.Contains(files[0].string()));
  const platform::Image shot = platform::Png::Read(files[0]);
  ASSERT_EQ(shot.Width(), 540);
  ASSERT_EQ(shot.Height(), 960);
  // The first heart, top left (its centre is 50 units from the left edge, 68 from the top).
  const platform::Color heart = shot.GetPixel(48, 65);
  // The interface is drawn at 0.96 pixels a unit at this size: 50 units give column 48, and 68
  // give 65.28, so row 65. Limits on two channels accept any strong red, not one exact shade.
  EXPECT_GT(heart.r, 0.8f);
  EXPECT_LT(heart.g, 0.4f);
}

}  // namespace
