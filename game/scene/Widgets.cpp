/*
 * Builds UI objects in layers: Object creates a child in the scene, Sprite and Label put a
 * component on such a child, and the cards, pills and buttons are composed from those. The
 * builders return a reference to what they made, so a caller can go on adjusting it or reach its
 * object through Owner(). Button is the shared last step of both button kinds and works on an
 * object whose sprite already exists.
 */
#include "game/scene/Widgets.h"

#include "game/scene/Look.h"
#include "game/scene/StartsHidden.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/Panel.h"

namespace game {

platform::GameObject& Widgets::Object(std::string name, platform::GameObject& parent, platform::Vector2 at) {
  platform::GameObject& object = _scene.CreateObject(std::move(name), &parent.GetTransform());
  // The position is local, so `at` counts from the parent and not from the scene's origin.
  object.GetTransform().SetLocalPosition(platform::Vector3(at));
  return object;
}

platform::Sprite& Widgets::Sprite(std::string name, platform::GameObject& parent, platform::Vector2 at,
                                  platform::Vector2 size, std::string spriteName, const platform::Color& color) {
  auto& sprite = Object(std::move(name), parent, at).AddComponent<platform::Sprite>();
  sprite.SetSpriteName(std::move(spriteName));
  sprite.SetSize(size);
  sprite.SetColor(color);
  return sprite;
}

platform::Label& Widgets::Label(std::string name, platform::GameObject& parent, platform::Vector2 at, float width,
                                float fontSize, const platform::Color& color) {
  auto& label = Object(std::move(name), parent, at).AddComponent<platform::Label>();
  // The box is 1.4 times the font size high, to leave room above and below the letters: a font
  // size of 50 gives a box 70 high.
  label.SetSize({width, fontSize * 1.4f});
  label.SetFontSize(fontSize);
  label.SetColor(color);
  return label;
}

platform::Label& Widgets::Text(std::string_view key, platform::GameObject& parent, platform::Vector2 at, float width,
                               float fontSize, const platform::Color& color) {
  platform::Label& label = Label(std::string(key), parent, at, width, fontSize, color);
  // The key serves twice: as the object's name and as what LocalizedLabel looks up. No text is set
  // here.
  label.Owner().AddComponent<platform::LocalizedLabel>().Key = std::string(key);
  return label;
}

void Widgets::RimForSky(platform::Label& label) {
  label.SetEffect(platform::TextEffect::OutlineShadow);
  label.SetEffectColor(Look::Text);
}

common::TweenPanel& Widgets::Panel(std::string name, platform::GameObject& parent, common::TweenDirection direction,
                                   bool shownAtStart) {
  platform::GameObject& object = Object(std::move(name), parent, {0, 0});
  object.AddComponent<platform::Panel>();
  auto& panel = object.AddComponent<common::TweenPanel>();
  panel.TweenDirection = direction;
  panel.DefaultTimeout = Look::PanelSlide;
  panel.Transparency = true;
  // Runs from (0, 0) to (1, 1), slow at both ends.
  panel.AnimationCurve = platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
  if (!shownAtStart) object.AddComponent<StartsHidden>();
  return panel;
}

// `size` is the card without its shadow: 300 x 200 gives a sprite of 328 x 228.
platform::Sprite& Widgets::Card(platform::GameObject& parent, platform::Vector2 at, platform::Vector2 size) {
  // The art's shadow lies in a margin around the card: the sprite is drawn that much larger.
  return Sprite("Card", parent, at, {size.x + 28, size.y + 28}, "Card", Look::PanelFill);
}

common::GameButton& Widgets::Button(platform::GameObject& object, platform::Vector2 size, common::Script& listener,
                                    std::string method, const platform::Color& up, const platform::Color& down) {
  // The collider gets the size passed in, not the sprite's, so the shadow margin of a pill does
  // not take presses.
  object.AddComponent<platform::BoxCollider2D>().SetSize(size);
  auto& button = object.AddComponent<common::GameButton>();
  button.Listener = listener;
  button.Method = std::move(method);
  button.ColorUp = up;
  button.ColorDown = down;
  // Keeps the hue of `up` but sets the opacity to 0.4 whatever the alpha of `up` is.
  button.ColorDisabled = {up.r, up.g, up.b, 0.4f};
  button.ScaleDown = 0.94f;
  button.TweenTimeDown = Look::ButtonPress;
  button.TweenTimeUp = Look::ButtonRelease;
  return button;
}

platform::Sprite& Widgets::Pill(std::string name, platform::GameObject& parent, platform::Vector2 at,
                                platform::Vector2 size, const platform::Color& fill) {
  // The art has a shadow margin of about a tenth of its size around the pill.
  return Sprite(std::move(name), parent, at, {size.x + 24, size.y + 24}, "Button", fill);
}

common::GameButton& Widgets::PrimaryButton(std::string name, platform::GameObject& parent, platform::Vector2 at,
                                           platform::Vector2 size, std::string_view key, common::Script& listener,
                                           std::string method) {
  // For a `size` of 300 x 100 the face's sprite is 324 x 124, the caption 260 wide and the area
  // that takes presses 300 x 100.
  platform::Sprite& face = Pill(std::move(name), parent, at, size, Look::Primary);
  Text(key, face.Owner(), {0, 4}, size.x - 40, Look::Button, Look::PrimaryText);
  return Button(face.Owner(), size, listener, std::move(method), Look::Primary, Look::PrimaryPressed);
}

common::GameButton& Widgets::RoundButton(std::string name, platform::GameObject& parent, platform::Vector2 at,
                                         float size, std::string icon, common::Script& listener, std::string method) {
  // The button is the icon, so that its sprite is the one that names its state ("Pause",
  // "Sound" ...); the round face behind it is its parent.
  platform::Sprite& face = Sprite(name + "Face", parent, at, {size * 1.2f, size * 1.2f}, "RoundButton");
  // `name` may be moved from here, since the face's name was already made from it above. For a
  // `size` of 100 the face is 120 across and the icon 56.
  platform::Sprite& symbol =
      Sprite(std::move(name), face.Owner(), {0, 2}, {size * 0.56f, size * 0.56f}, std::move(icon), Look::Icon);
  // The collider sits on the icon's object but is `size` across, so presses on the face around the
  // icon count too.
  common::GameButton& button =
      Button(symbol.Owner(), {size, size}, listener, std::move(method), Look::Icon, Look::IconPressed);
  // Replaces the 0.94 that Button has just set, so this kind shrinks more when pressed.
  button.ScaleDown = 0.86f;
  return button;
}

}  // namespace game
