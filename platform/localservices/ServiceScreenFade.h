#pragma once

#include "platform/base/Ref.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

// What is left of a closed service screen while it fades away, on a UI root of its own that
// catches no tap: the card fades at once, the veil holds a moment longer and then lifts. A
// screen that opens meanwhile takes the veil over (TakeOverVeil), so that going from one
// screen straight to the next never uncovers what lies behind them.
class ServiceScreenFade final : public Component {
 public:
  // How long a closed screen takes to fade out; the veil stands for the first part of it.
  static constexpr float Seconds = 0.3f;

  // Moves the children of the closing screen's root `root` (its veil and its card) below an
  // object of their own, their hit areas off, and fades them out there.
  static void Begin(GameObject& root);
  // The alpha of the fading veils' strongest one (0 without any); they are removed, as the
  // screen that opens now draws its own veil from that alpha.
  static float TakeOverVeil(Scene& scene);

  void Update() override;

 private:
  Ref<GameObject> _veil;
  double _endsAt = 0;
};

}  // namespace platform
