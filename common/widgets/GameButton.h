#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/runtime/Event.h"
#include "common/runtime/EventType.h"
#include "common/runtime/Script.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/base/Color.h"
#include "platform/base/Image.h"
#include "platform/base/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace platform {
class Collider2D;
class Sprite;
}  // namespace platform

namespace common {

// The program's push button, on a widget (a sprite or a texture widget) with a 2D hit area.
// A press grows and tints it, a release brings it back, both as tweens in real time; its
// action calls `Method` by name on the object of `Listener`, on the press or on the release.
// A tap guard in game time keeps one tap from firing twice: by default all buttons share one,
// so no two actions come within `TapTimeout` of each other or of the start of the game, and
// none at all while the game time stands still after one.
//
// `Enabled` here is the hit area's flag, which decides whether the pointer reaches the button;
// it hides Component::Enabled, the component's own flag, which only mutes the press handler.
class GameButton : public Script, public platform::PointerHandler {
 public:
  EventType Type = EventType::Up;
  platform::Ref<Script> Listener;
  std::optional<std::string> Method;
  // The action's single argument; none calls `Method` without one.
  std::optional<std::string> Params;
  float TweenTimeDown = 0.05f;
  float TweenTimeUp = 0.1f;
  // Uniform scale while pressed.
  float ScaleDown = 1.1f;
  platform::Color ColorDown = platform::Color::White();
  platform::Color ColorUp = platform::Color::White();
  platform::Color ColorDisabled = platform::Color::White();
  // Shown by the texture widget while disabled.
  std::shared_ptr<const platform::Image> TextureDisabled;
  // Sprite names while enabled and disabled; an empty SpriteDisabled leaves the sprite alone.
  std::string SpriteEnabled;
  std::string SpriteDisabled;
  // The easing of every colour and scale tween.
  platform::AnimationCurve AnimationCurve = platform::AnimationCurve::Linear();
  // Least game time between two accepted actions; 0 or less turns the guard off.
  float TapTimeout = 0.25f;
  // Use the guard of all buttons instead of this button's own.
  bool Shared = true;

  // A press began; a press ended without a drag-out; the pressing pointer left the button.
  Event OnDown;
  Event OnUp;
  Event OnCancel;

  // A press is under way on this button and has not been dragged out.
  bool Pressed() const noexcept { return _pressed; }
  // The hit area and the sprite on this object, looked up on first use (nullptr if none).
  platform::Collider2D* Collider() const;
  platform::Sprite* Sprite() const;

  // Whether the hit area is enabled (throws NullReferenceException without one). Setting it
  // enables over TweenTimeUp and disables over TweenTimeDown.
  bool Enabled() const;
  void SetEnabled(bool value);
  // Switches the hit area and shows the enabled or the disabled look, tweened over
  // `duration` or, at 0 or less, at once. Nothing happens when the state does not change.
  virtual void Enable(bool value, float duration);

  // The pointer went down on the button (true) or the pressing pointer went up (false).
  // Neither counts while a TweenPanel that holds the button is hidden or sliding out; a
  // press under way is then cancelled as by a drag-out.
  void OnPress(bool down) override;
  void OnDragOut() override;

  void Awake() override;

 protected:
  // Fires Action() if the tap guard allows it; says whether it did.
  bool SecureAction();
  // Sends `Method` to the listener's object.
  virtual void Action();
  // Starts the press look (true) or the release look (false).
  virtual void Tween(bool down);
  // The guard in use: the scene's shared one with `Shared`, else TapTime.
  float& GuardTime();

  // Game time of this button's last accepted action under its own guard.
  float TapTime = 0;

 private:
  platform::Collider2D& HitArea() const;
  bool OnPanelLeaving() const;
  void TweenTo(const platform::Color& color, float scale, float duration);
  // Sets the colour and the scale at once, stopping tweens that would still move them.
  void ShowNow(const platform::Color& color);

  bool _pressed = false;
  // The texture the texture widget had before the first disabling; enabling puts it back.
  std::shared_ptr<const platform::Image> _texture;
  mutable platform::Ref<platform::Collider2D> _collider;
  mutable platform::Ref<platform::Sprite> _sprite;
};

}  // namespace common
