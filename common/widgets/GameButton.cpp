#include "common/widgets/GameButton.h"

#include "common/widgets/TweenPanel.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSystem.h"

#include "platform/physics/Collider2D.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenScale.h"

namespace common {
namespace {

// The shared tap guard belongs to the scene: game time starts at 0 again in every scene.
struct SharedGuard final : platform::SceneSystem {
  explicit SharedGuard(platform::Scene&) {}
  float time = 0;
};

}  // namespace

platform::Collider2D* GameButton::Collider() const {
  if (!_collider) _collider = Get<platform::Collider2D>();
  return _collider.Get();
}

platform::Sprite* GameButton::Sprite() const {
  if (!_sprite) _sprite = Get<platform::Sprite>();
  return _sprite.Get();
}

platform::Collider2D& GameButton::HitArea() const {
  if (platform::Collider2D* collider = Collider()) return *collider;
  throw platform::NullReferenceException(Owner().Name() + " has no hit area.");
}

bool GameButton::Enabled() const { return HitArea().Enabled(); }

void GameButton::SetEnabled(bool value) { Enable(value, value ? TweenTimeUp : TweenTimeDown); }

void GameButton::Enable(bool value, float duration) {
  if (value == Enabled()) return;
  HitArea().SetEnabled(value);
  const platform::Color& color = value ? ColorUp : ColorDisabled;
  if (duration > 0) {
    TweenTo(color, 1, duration);
  } else {
    ShowNow(color);
  }
  if (TextureDisabled) {
    auto& widget = Require<platform::TextureWidget>("texture widget");
    if (!_texture) _texture = widget.MainTexture();
    widget.SetMainTexture(value ? _texture : TextureDisabled);
  }
  if (SpriteDisabled.empty()) return;
  platform::Sprite* sprite = Sprite();
  if (!sprite) throw platform::NullReferenceException(Owner().Name() + " has no sprite.");
  if (SpriteEnabled.empty()) SpriteEnabled = sprite->SpriteName();
  sprite->SetSpriteName(value ? SpriteEnabled : SpriteDisabled);
}

void GameButton::OnPress(bool down) {
  if (!Component::Enabled()) return;
  // The screen of a panel that slides away has been left: a press there would act on it a
  // second time (the continue offer's other choice after the first, a second play).
  if (OnPanelLeaving()) {
    OnDragOut();
    return;
  }
  Tween(down);
  if (down) {
    OnDown.Raise();
    if (Type == EventType::Down) SecureAction();
  } else if (_pressed) {
    OnUp.Raise();
    if (Type == EventType::Up) SecureAction();
  }
  _pressed = down;
}

bool GameButton::OnPanelLeaving() const {
  return TweenPanel::AnyHolding(GetTransform(), [](TweenPanelState state) {
    return state == TweenPanelState::Hiding || state == TweenPanelState::Hidden;
  });
}

void GameButton::OnDragOut() {
  if (!_pressed) return;
  Tween(false);
  _pressed = false;
  OnCancel.Raise();
}

void GameButton::Awake() {
  if (SpriteEnabled.empty()) {
    if (const platform::Sprite* sprite = Sprite()) SpriteEnabled = sprite->SpriteName();
  }
}

bool GameButton::SecureAction() {
  if (TapTimeout <= 0) {
    Action();
    return true;
  }
  const float now = Clock().Time();
  float& reference = GuardTime();
  // Exactly TapTimeout apart is still too soon.
  if (now - reference <= TapTimeout) return false;
  reference = now;
  Action();
  return true;
}

float& GameButton::GuardTime() { return Shared ? GetScene().System<SharedGuard>().time : TapTime; }

void GameButton::Action() {
  if (!Listener || !Method) return;
  Listener->Owner().SendMessage(*Method, Params);
}

void GameButton::Tween(bool down) {
  if (down) {
    TweenTo(ColorDown, ScaleDown, TweenTimeDown);
  } else {
    TweenTo(ColorUp, 1, TweenTimeUp);
  }
}

void GameButton::TweenTo(const platform::Color& color, float scale, float duration) {
  platform::TweenColor::Begin(Owner(), duration, color).SetCurve(AnimationCurve);
  platform::TweenScale::Begin(Owner(), duration, {scale, scale, scale}).SetCurve(AnimationCurve);
}

void GameButton::ShowNow(const platform::Color& color) {
  // A press or release tween still running would otherwise overwrite the disabled look.
  if (auto* tween = Get<platform::TweenColor>()) tween->SetEnabled(false);
  if (auto* tween = Get<platform::TweenScale>()) tween->SetEnabled(false);
  Require<platform::Widget>("widget").SetColor(color);
  GetTransform().SetLocalScale(platform::Vector3::One());
}

}  // namespace common
