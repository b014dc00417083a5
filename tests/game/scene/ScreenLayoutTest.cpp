#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/debug/DebugConsole.h"
#include "common/widgets/TweenPanel.h"
#include "game/run/GameRandom.h"
#include "game/scene/GameScene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Widget.h"
#include "tests/support/DesktopServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::Vector2;

// A box in UI units: its centre and its size.
struct Box {
  Vector2 centre, size;

  float Left() const { return centre.x - size.x / 2; }
  float Right() const { return centre.x + size.x / 2; }
  float Bottom() const { return centre.y - size.y / 2; }
  float Top() const { return centre.y + size.y / 2; }
  // Whether `other` lies wholly inside, give or take `slack` units.
  bool Holds(const Box& other, float slack = 0) const {
    return other.Left() >= Left() - slack && other.Right() <= Right() + slack && other.Bottom() >= Bottom() - slack &&
           other.Top() <= Top() + slack;
  }
  // Whether the two share more than a hairline.
  bool Meets(const Box& other) const {
    constexpr float Hairline = 0.5f;
    return std::min(Right(), other.Right()) - std::max(Left(), other.Left()) > Hairline &&
           std::min(Top(), other.Top()) - std::max(Bottom(), other.Bottom()) > Hairline;
  }
};

// A widget as drawn: its box and what it is (no widget for what the debug GUI draws).
struct Drawn {
  const platform::Widget* widget;
  Box box;
  std::string name;
};

std::string PathOf(const platform::Transform& transform) {
  const platform::Transform* parent = transform.Parent();
  return parent ? PathOf(*parent) + "/" + transform.Owner().Name() : transform.Owner().Name();
}

float Opacity(const platform::Widget& widget) {
  float alpha = widget.Alpha();
  for (const platform::Transform* t = &widget.GetTransform(); t; t = t->Parent()) {
    if (const auto* panel = t->Owner().GetComponent<platform::Panel>()) alpha *= panel->Alpha();
  }
  return alpha;
}

bool Shown(const platform::Widget& widget) {
  if (!widget.Enabled() || !widget.Owner().ActiveInHierarchy() || Opacity(widget) <= 0.01f) return false;
  const auto* label = dynamic_cast<const platform::Label*>(&widget);
  return !label || !label->Text().empty();
}

// A label's box is its lines' letters, not the line spacing around them.
Box BoxOf(const platform::Widget& widget, const platform::Transform& root) {
  const platform::Transform& transform = widget.GetTransform();
  const Vector2 centre = root.InverseTransformPoint(transform.Position()).XY();
  const platform::Vector3 scale = transform.LossyScale();
  Vector2 size{widget.Size().x * std::abs(scale.x), widget.Size().y * std::abs(scale.y)};
  if (const auto* label = dynamic_cast<const platform::Label*>(&widget)) {
    const auto lines = static_cast<float>(std::count(label->Text().begin(), label->Text().end(), '\n') + 1);
    size.y = std::min(size.y, label->FontSize() * lines * std::abs(scale.y));
  }
  return {centre, size};
}

// Every widget shown now, in the order they are drawn: root by root, depth first.
std::vector<Drawn> ShownWidgets(platform::Scene& scene) {
  std::vector<Drawn> drawn;
  for (const platform::UIRoot* root : scene.System<platform::UISystem>().Roots()) {
    const std::function<void(const platform::Transform&)> visit = [&](const platform::Transform& node) {
      if (!node.Owner().ActiveInHierarchy()) return;
      for (const platform::Widget* widget : node.Owner().GetComponents<platform::Widget>()) {
        if (Shown(*widget)) drawn.push_back({widget, BoxOf(*widget, root->GetTransform()), PathOf(node)});
      }
      for (const platform::Transform* child : node.Children()) visit(*child);
    };
    visit(root->GetTransform());
  }
  return drawn;
}

bool IsSprite(const Drawn& d) { return dynamic_cast<const platform::Sprite*>(d.widget) != nullptr; }

// Two widgets may overlap where one is drawn on the other: one is below the other in the
// hierarchy (a caption on its button), one holds the other (a text on a card, an item on its
// glow), or they are sprites of one picture (a lock on an item, a card's shadow).
bool MayOverlap(const Drawn& a, const Drawn& b) {
  if (!a.widget || !b.widget) return false;
  const platform::Transform& ta = a.widget->GetTransform();
  const platform::Transform& tb = b.widget->GetTransform();
  if (&ta == &tb || ta.IsChildOf(tb) || tb.IsChildOf(ta)) return true;
  if (a.box.Holds(b.box) || b.box.Holds(a.box)) return true;
  return IsSprite(a) && IsSprite(b) && ta.Parent() == tb.Parent();
}

// What is wrong with the screen shown now: a widget partly off the screen (a backdrop that
// covers all of it is fine), or two widgets that meet and may not. A backdrop starts a layer
// of its own: what lies under a veil is not held against what lies on it.
std::vector<std::string> LayoutFaults(const std::vector<Drawn>& drawn) {
  const Box screen{{0, 0}, platform::UIRoot::ScreenSize()};
  std::vector<std::string> faults;
  std::size_t layer = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& a = drawn[i];
    if (a.box.Holds(screen)) {
      layer = i + 1;
      continue;
    }
    if (!screen.Holds(a.box, 0.5f)) faults.push_back(a.name + " leaves the screen");
    for (std::size_t j = layer; j < i; ++j) {
      const Drawn& b = drawn[j];
      if (a.box.Meets(b.box) && !MayOverlap(a, b)) faults.push_back(a.name + " meets " + b.name);
    }
  }
  return faults;
}

// The game's scene with the desktop's services and the debug tools at one window size.
struct LayoutScene {
  gptest::LogCapture log;
  gptest::HeadlessWorld world;
  gptest::DesktopServices services{world.scene};
  game::GameScene parts;

  LayoutScene(int width, int height) {
    world.backend.SetScreenSize(width, height);
    game::GameRandom::Of(world.scene).Seed(1);
    parts = game::GameScene::Build(world.scene, {.fps = true, .console = true});
    world.Seconds(1);
  }
  ~LayoutScene() { world.backend.SetScreenSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight); }

  bool Opened(const platform::Ref<common::TweenPanel>& panel) const {
    return panel->State() == common::TweenPanelState::Opened;
  }
  void Key(platform::KeyCode key) {
    world.Input().Tap(key);
    world.Frames(2);
  }
  void Tap(std::string_view name) {
    const platform::GameObject& object = *world.scene.FindObject(name);
    const Vector2 pixels = platform::UIRoot::UIToScreen(
        parts.ui->GetTransform().InverseTransformPoint(object.GetTransform().Position()).XY());
    world.Input().PointerDown(pixels);
    world.Frames(1);
    world.Input().PointerUp(pixels);
    world.Frames(1);
  }

  // The widgets shown now, with the console's button, which the debug tools draw apart.
  std::vector<Drawn> Drawing() {
    std::vector<Drawn> drawn = ShownWidgets(world.scene);
    const platform::GuiRect button = world.scene.FindObjectOfType<common::DebugConsole>()->ButtonRect;
    const float perUnit = platform::UIRoot::PixelsPerUnit();
    const Vector2 centre = platform::UIRoot::ScreenToUI(
        {button.x + button.width / 2, static_cast<float>(platform::Screen::Height()) - button.y - button.height / 2});
    drawn.push_back({nullptr, {centre, Vector2{button.width, button.height} / perUnit}, "ConsoleButton"});
    return drawn;
  }
};

struct ScreenSize {
  int width, height;
};

// From 9:21 to 21:9.
constexpr ScreenSize Sizes[] = {{540, 1260}, {720, 1600}, {540, 960}, {768, 1024}, {1280, 720}, {2520, 1080}};

// Every screen in the order a player meets them: the menu, a run and its pause, the continue
// offer and its video, the last chance, the item card, the result, and the games service's
// sign-in, leaderboard and achievements.
TEST(ScreenLayout, EveryScreenFitsEveryWindowShapeAndNoWidgetMeetsAnother) {
  for (const ScreenSize size : Sizes) {
    const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
    SCOPED_TRACE(shape);
    LayoutScene s(size.width, size.height);
    game::UI& ui = *s.parts.ui;
    const auto check = [&](const std::string& screen) {
      for (const std::string& fault : LayoutFaults(s.Drawing())) ADD_FAILURE() << screen << ": " << fault;
    };

    check("menu");
    s.Key(platform::KeyCode::Return);
    ASSERT_TRUE(s.world.RunUntil([&] { return s.Opened(ui.IngamePanels[0]); }, 2));
    check("run");
    s.Key(platform::KeyCode::Space);
    s.world.Seconds(0.5);
    check("pause");
    s.Key(platform::KeyCode::Space);

    ASSERT_TRUE(s.world.RunUntil([&] { return s.Opened(ui.ContinuePanel); }, 40));
    check("offer");
    s.Key(platform::KeyCode::Return);
    ASSERT_TRUE(s.world.RunUntil([&] { return s.services.Video().Showing() != nullptr; }, 1.1));
    s.world.Seconds(1);
    check("video");
    ASSERT_TRUE(s.world.RunUntil([&] { return s.Opened(ui.IngamePanels[0]) && ui.Warning->ActiveSelf(); }, 10));
    s.world.Seconds(0.5);
    check("last chance");

    ASSERT_TRUE(s.world.RunUntil([&] { return s.Opened(ui.ItemUnlockedPanel); }, 20));
    // The burst of stars is over.
    s.world.Seconds(1.5);
    check("item card");
    s.Key(platform::KeyCode::Return);
    ASSERT_TRUE(s.world.RunUntil([&] { return s.Opened(ui.ResultPanel); }, 2));
    check("result");
    s.Key(platform::KeyCode::Return);
    ASSERT_TRUE(s.world.RunUntil([&] { return s.Opened(ui.MenuPanels[0]); }, 2));

    s.Tap("LeaderboardButton");
    ASSERT_TRUE(s.world.RunUntil([&] { return s.services.Games().Prompt() != nullptr; }, 0.5));
    s.world.Seconds(0.5);
    check("sign-in");
    s.Key(platform::KeyCode::Return);
    ASSERT_TRUE(s.world.RunUntil([&] { return s.services.Games().Leaderboard() != nullptr; }, 0.5));
    s.world.Seconds(0.5);
    check("leaderboard");
    s.Key(platform::KeyCode::Escape);
    s.world.Seconds(0.3);
    s.Tap("AchievementsButton");
    ASSERT_TRUE(s.world.RunUntil([&] { return s.services.Games().Achievements() != nullptr; }, 0.5));
    s.world.Seconds(0.5);
    check("achievements");
    s.Key(platform::KeyCode::Escape);
  }
}

}  // namespace
