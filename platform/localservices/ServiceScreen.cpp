/*
 * Builds and drives the base that the service screens share. Open makes a root with a veil, adds
 * the screen to it and calls Build, which lays out cards, texts and buttons with the helpers here.
 * While the screen is open, Update gives the back and Return keys to the topmost screen and then
 * runs Tick. Close passes the root's children to ServiceScreenFade and destroys the root, so the
 * screen's logic ends before its looks do.
 */
#include "platform/localservices/ServiceScreen.h"

#include <utility>

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/localservices/ScreenButton.h"
#include "platform/localservices/ServiceScreenFade.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/LocalizationTable.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UIRoot.h"

namespace platform {
namespace {

// Larger than any window the game runs in (aspects from 1:4 to 4:1, in UI units).
constexpr Vector2 VeilSize{4000, 2500};
constexpr Color ShadowColor{0.137f, 0.220f, 0.302f, 0.18f};
constexpr Vector2 ShadowOffset{0, -8};
constexpr float ShadowSpread = 12;
constexpr float ButtonFontSize = 40;
constexpr Color SecondaryButtonColor{0.92f, 0.95f, 0.98f, 1};

Vector3 At(Vector2 position) { return Vector3(position); }

// The width of a text in average Latin letters; Cyrillic letters are a little wider.
float Letters(std::string_view text) {
  // Counts UTF-8 letters by their first byte: ASCII adds 1, a lead byte from 0xC0 adds 1.12, and
  // the continuation bytes between add nothing. Two Cyrillic letters, four bytes, give 2.24.
  float width = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) width += 1;
    if (byte >= 0xC0) width += 1.12f;
  }
  return width;
}

}  // namespace

std::string ServiceScreen::TwoLines(std::string text, float letters) {
  if (Letters(text) > letters) {
    // The middle is counted in bytes. "Sign in to play" with room for 10 has 15 bytes, so the
    // middle is 7; the spaces at 4, 7 and 10 lie 3, 0 and 3 away, and the break replaces the one
    // at 7. On a tie the earlier space wins, and a text without spaces stays on one line.
    const std::size_t middle = text.size() / 2;
    // Subtracts the smaller from the larger, as unsigned values would wrap below zero.
    const auto distance = [middle](std::size_t i) { return i > middle ? i - middle : middle - i; };
    std::size_t best = std::string::npos;
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
      if (best == std::string::npos || distance(i) < distance(best)) best = i;
    }
    if (best != std::string::npos) text[best] = '\n';
  }
  return text;
}

GameObject& ServiceScreen::MakeRoot(Scene& scene, std::string name) {
  GameObject& root = scene.CreateObject(std::move(name));
  root.AddComponent<UIRoot>();
  GameObject& veil = scene.CreateObject("Veil", &root.GetTransform());
  auto& sprite = veil.AddComponent<Sprite>();
  sprite.SetSpriteName("White");
  sprite.SetSize(VeilSize);
  // Over the veil of a screen just closed, this one goes on from where that one stands.
  sprite.SetColor({VeilColor.r, VeilColor.g, VeilColor.b, ServiceScreenFade::TakeOverVeil(scene)});
  // With no other screen fading out, the veil starts at alpha 0 and rises to 0.4.
  TweenAlpha::Begin(veil, FadeInSeconds, VeilColor.a);
  veil.AddComponent<BoxCollider2D>().SetSize(VeilSize);
  return root;
}

// The flag comes first, so a second call does nothing and IsTopmost passes this screen over. The
// fade must begin before Destroy, because it moves the children out of the root that is about to
// go.
void ServiceScreen::Close() {
  if (_closing) return;
  _closing = true;
  ServiceScreenFade::Begin(Owner());
  Destroy(Owner());
}

void ServiceScreen::OnEnable() {
  GetScene().GetInput().TakeKeys();
  _keysTaken = true;
}

void ServiceScreen::OnDisable() {
  // The flag keeps the calls paired, so keys are returned only if this screen took them.
  if (_keysTaken) GetScene().GetInput().ReturnKeys();
  _keysTaken = false;
}

void ServiceScreen::Update() {
  // The object lives on until the end of the frame, and a closed screen must not react to keys or
  // tick any more.
  if (_closing) return;
  for (const auto& [key, answer] :
       {std::pair{KeyCode::Escape, &ServiceScreen::OnBack}, {KeyCode::Return, &ServiceScreen::OnConfirm}}) {
    // The key is tested first, so the search through the scene's screens runs only on a key press.
    // Either answer may close the screen, which then skips the other key and Tick.
    if (GetInput().RawKeyDown(key) && IsTopmost()) {
      (this->*answer)();
      if (_closing) return;
    }
  }
  Tick();
}

// Runs the click handler directly, so the button does not show its pressed look. Without a primary
// button Return does nothing.
void ServiceScreen::OnConfirm() {
  if (_primary && _primary->OnClick) _primary->OnClick();
}

bool ServiceScreen::IsTopmost() const {
  // Created later, drawn later: the last open screen of the scene is on top.
  const auto screens = GetScene().FindObjectsOfType<ServiceScreen>();
  // Walks back from the newest screen and skips those that are closing, so a screen below gets the
  // keys once the one above it closes.
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    if (!(*it)->_closing) return *it == this;
  }
  return false;
}

std::string ServiceScreen::Localized(std::string_view key) const {
  return GetScene().GetContext().Get<LocalizationTable>().Get(key).value_or(std::string(key));
}

Transform& ServiceScreen::Group(Transform& parent, std::string name, Vector2 at) {
  GameObject& object = GetScene().CreateObject(std::move(name), &parent);
  object.GetTransform().SetLocalPosition(At(at));
  return object.GetTransform();
}

Transform& ServiceScreen::Card(Vector2 size, Vector2 at) {
  Transform& card = Group(GetTransform(), "Card", at);
  // Made before the face, so it is drawn beneath it. For a 600 by 400 card the shadow is 612 by
  // 412 and shifted by 8: it shows 6 units at either side, 14 towards negative y and none
  // opposite.
  Picture(card, "RoundedRect", ShadowOffset, size + Vector2{ShadowSpread, ShadowSpread}, ShadowColor);
  Picture(card, "RoundedRect", {}, size, PanelColor);
  // The panel lets one tween fade the whole card, and ServiceScreenFade looks for it to fade the
  // card out again.
  card.Owner().AddComponent<Panel>().SetAlpha(0);
  TweenAlpha::Begin(card.Owner(), FadeInSeconds, 1);
  return card;
}

Label& ServiceScreen::Text(Transform& parent, std::string text, Vector2 at, Vector2 size, float fontSize,
                           const Color& color, TextAlignment alignment) {
  auto& label = Group(parent, "Text", at).Owner().AddComponent<Label>();
  label.SetSize(size);
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  label.SetColor(color);
  label.SetText(std::move(text));
  return label;
}

Sprite& ServiceScreen::Picture(Transform& parent, std::string spriteName, Vector2 at, Vector2 size,
                               const Color& color) {
  // The object gets a copy of the sprite's name; the string is moved only afterwards, into the
  // sprite.
  auto& sprite = Group(parent, spriteName, at).Owner().AddComponent<Sprite>();
  sprite.SetSpriteName(std::move(spriteName));
  sprite.SetSize(size);
  sprite.SetColor(color);
  return sprite;
}

ScreenButton& ServiceScreen::Button(Transform& parent, std::string text, Vector2 at, Vector2 size, ButtonStyle style,
                                    std::function<void()> onClick) {
  const bool primary = style == ButtonStyle::Primary;
  Sprite& face = Picture(parent, "RoundedRect", at, size, primary ? PrimaryColor : SecondaryButtonColor);
  GameObject& object = face.Owner();
  object.SetName("Button");
  object.AddComponent<BoxCollider2D>().SetSize(size);
  // A child of the face, so the text shrinks with it when pressed; ScreenButton darkens only the
  // face's sprite.
  Text(object.GetTransform(), std::move(text), {}, size, ButtonFontSize, primary ? PrimaryTextColor : AccentColor);
  auto& button = object.AddComponent<ScreenButton>();
  button.OnClick = std::move(onClick);
  if (primary) _primary = &button;
  return button;
}

}  // namespace platform
