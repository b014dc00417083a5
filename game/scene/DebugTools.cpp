#include "game/scene/DebugTools.h"

#include <algorithm>
#include <string>

#include "common/debug/DebugConsole.h"
#include "common/debug/FpsMonitor.h"
#include "common/debug/Screenshot.h"
#include "game/scene/EdgeAnchor.h"
#include "game/scene/Look.h"
#include "game/services/GameSettingTable.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/core/Component.h"
#include "platform/core/Screen.h"
#include "platform/system/Application.h"

namespace game {
namespace {

// In UI units: the frame rate's label, right-aligned in the screen's bottom-right corner, its
// centre FrameRateBottom above the bottom edge, below the menu's round buttons.
constexpr float FrameRateWidth = 220;
constexpr float FrameRateMargin = 10;
constexpr float FrameRateBottom = 22;

// The console's place as shares of the screen's height, so that it keeps clear of the game's
// widgets, which grow with the height too on windows of 9:16 and wider: the button in the
// bottom-left corner below the menu's round buttons, the log from below the panda's branch
// down to the button.
constexpr float Margin = 0.008f;
constexpr float ButtonHeight = 0.03f;
constexpr float LogTop = 0.63f;
// In the GUI's pixels: room for the caption, and the scroll view's inner margins, so that the
// content fits without scroll bars.
constexpr float ButtonWidth = 96;
constexpr float ScrollViewPadding = 16;

// Keeps the console's button and log where DebugTools puts them, whatever the window's size.
class ConsoleLayout final : public platform::Component {
 public:
  platform::Ref<common::DebugConsole> Console;

  void OnEnable() override { Update(); }
  void Update() override {
    if (!Console) return;
    const auto width = static_cast<float>(platform::Screen::Width());
    const auto height = static_cast<float>(platform::Screen::Height());
    const float margin = Margin * height;
    const float buttonTop = height * (1 - Margin - ButtonHeight);
    Console->ButtonRect = {margin, buttonTop, ButtonWidth, ButtonHeight * height};
    const float top = height * LogTop;
    const float logHeight = std::max(ScrollViewPadding, buttonTop - margin - top);
    Console->PosRect = {margin, top, width - 2 * margin, logHeight};
    Console->ViewRect = {0, 0, Console->PosRect.width - ScrollViewPadding, logHeight - ScrollViewPadding};
  }
};

void BuildFrameRate(ScreenKit& kit, platform::GameObject& tools) {
  platform::Label& label = kit.widgets.Label("FrameRate", tools, {0, 0}, FrameRateWidth, Look::Small, Look::OnSky);
  label.SetAlignment(platform::TextAlignment::Right);
  // The monitor's plain red, yellow and green need a dark rim to read on the light sky.
  label.SetEffect(platform::TextEffect::Outline);
  label.SetEffectColor(Look::Text);
  auto& anchor = label.Owner().AddComponent<EdgeAnchor>();
  anchor.Side = {1, -1};
  anchor.Offset = {-(FrameRateWidth / 2 + FrameRateMargin), FrameRateBottom};
  anchor.WholeScreen = true;
  label.Owner().AddComponent<common::FpsMonitor>().Text = label;
}

std::string Describe(const DebugSwitches& switches) {
  if (switches.fps && switches.console) return "frame rate, console";
  return switches.fps ? "frame rate" : "console";
}

}  // namespace

DebugSwitches DebugSwitches::Read(const platform::Settings& settings, bool debugOption) {
  return {debugOption || settings.Flag(GameSettingTable::DebugFps),
          debugOption || settings.Flag(GameSettingTable::DebugConsole)};
}

void DebugTools::Build(ScreenKit& kit, const DebugSwitches& switches) {
  platform::GameObject& tools = kit.widgets.Object("DebugTools", kit.root, {0, 0});
  if (platform::Application::SavesScreenshots()) tools.AddComponent<common::Screenshot>();
  auto& console = tools.AddComponent<common::DebugConsole>();
  console.Show = switches.console;
  // At once, rather than when the scene wakes, so that the console opens with the line below.
  console.Subscribe();
  tools.AddComponent<ConsoleLayout>().Console = console;
  if (switches.fps) BuildFrameRate(kit, tools);
  if (switches.fps || switches.console) platform::Log::Info("Debug tools on: " + Describe(switches));
}

}  // namespace game
