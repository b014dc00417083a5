#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/widgets/GameButton.h"
#include "common/widgets/TweenPanel.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/WindowWorld.h"

namespace {

using namespace platform;

bool Near(const Color& a, const Color& b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Color Blend(const Color& over, const Color& under, float alpha) { return Color::Lerp(under, over, alpha); }

Label& AddLabel(Scene& scene, Transform& parent, const std::string& text, float size) {
  GameObject& object = scene.CreateObject(text, &parent);
  auto& label = object.AddComponent<Label>();
  label.SetSize({400, size * 1.5f});
  label.SetFontSize(size);
  label.SetEffect(TextEffect::Outline);
  label.SetText(text);
  return label;
}

constexpr Color CardBlue{0.15f, 0.25f, 0.55f, 1};
constexpr Color PressedGold{1, 0.8f, 0.2f, 1};

TEST(ButtonsAndPanels, APanelFadesInMidSlideAboveAPressedButton) {
  gptest::WindowWorld world;
  Scene& scene = world.scene;
  GameObject& ui = world.ui;

  // A card that slides in from the right over 0.8 s and fades in over the second half.
  GameObject& card = scene.CreateObject("Card", &ui.GetTransform());
  card.AddComponent<Panel>();
  auto& background = card.AddComponent<Sprite>();
  background.SetSpriteName("RoundedRect");
  background.SetSize({440, 300});
  background.SetColor(CardBlue);
  auto& panel = card.AddComponent<common::TweenPanel>();
  panel.TweenDirection = common::TweenDirection::Right;
  panel.DefaultTimeout = 0.8f;
  panel.Transparency = true;
  AddLabel(scene, card.GetTransform(), "Paused", 70).GetTransform().SetLocalPosition({0, 60, 0});
  GameObject& panda = scene.CreateObject("Panda", &card.GetTransform());
  panda.GetTransform().SetLocalPosition({0, -60, 0});
  auto& pandaSprite = panda.AddComponent<Sprite>();
  pandaSprite.SetSpriteName("Panda");
  pandaSprite.SetSize({120, 120});

  // A button below it that grows and turns gold while pressed.
  GameObject& play = scene.CreateObject("Play", &ui.GetTransform());
  play.GetTransform().SetLocalPosition({0, -300, 0});
  auto& face = play.AddComponent<Sprite>();
  face.SetSpriteName("RoundedRect");
  face.SetSize({300, 120});
  play.AddComponent<BoxCollider2D>().SetSize({300, 120});
  auto& button = play.AddComponent<common::GameButton>();
  button.ColorDown = PressedGold;
  button.ScaleDown = 1.1f;
  AddLabel(scene, play.GetTransform(), "Play", 60).SetColor({0.2f, 0.2f, 0.2f, 1});

  GameLoop& loop = world.loop;
  loop.RunFrame();
  panel.Hide(0);
  panel.Show();
  loop.RunFrames(30);
  world.backend.Script().PointerDown(UIRoot::UIToScreen({0, -300}));
  loop.RunFrames(6);
  // 0.6 s into the show: three quarters of the way in, half faded in.
  ASSERT_TRUE(button.Pressed());
  EXPECT_NEAR(card.GetTransform().LocalPosition().x, 562.5f / 4, 2);
  EXPECT_NEAR(card.GetComponent<Panel>()->Alpha(), 0.5f, 0.05f);

  const Image frame = world.window.LastFrame();
  Png::Write(GP_BINARY_DIR "/buttons-and-panels-e2e.png", frame);
  ASSERT_EQ(frame.Width(), 540);
  ASSERT_EQ(frame.Height(), 960);
  const Color sky = Camera::Sky();
  // The card's centre is 135 pixels right of the screen's (x 405, y 480 from the top); its
  // left edge is at about 194 pixels. Half faded, it shows the sky through it.
  EXPECT_TRUE(Near(frame.GetPixel(230, 380), Blend(CardBlue, sky, 0.5f), 0.06f));
  EXPECT_TRUE(Near(frame.GetPixel(150, 480), sky, 0.02f)) << "left of the card";
  // The button's centre is 288 pixels below the screen's (y 768 from the top). Pressed, it is
  // gold and 1.1 times as wide: 317 pixels, beyond the 288 it has at rest.
  EXPECT_TRUE(Near(frame.GetPixel(140, 740), PressedGold, 0.02f));
  EXPECT_TRUE(Near(frame.GetPixel(420, 740), PressedGold, 0.02f)) << "only a grown button reaches here";
  EXPECT_TRUE(Near(frame.GetPixel(440, 740), sky, 0.02f));
}

}  // namespace
