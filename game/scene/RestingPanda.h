#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// For show only: while the run's panda is away, its stage slid down after a run (until a
// continue or the menu slides it back), a panda of the same art rests on the perch in its
// place, so that the cards between runs stand over the game's world and not over bare sky.
// The two cross-fade by the stage's depth: the run's panda shows alone with the stage at home,
// the resting one alone once the stage is FadeDepth down, so that the run's panda is never
// seen sliding up through the resting one.
class RestingPanda final : public platform::Component {
 public:
  static constexpr float FadeDepth = 1.5f;

  using Sprites = std::vector<platform::Ref<platform::SpriteRenderer>>;
  RestingPanda(platform::Ref<platform::GameObject> stage, Sprites own, Sprites runPanda);

  // How much it shows now, 0 ... 1.
  float Shown() const;

  void Update() override;

 private:
  const platform::Ref<platform::GameObject> _stage;
  const Sprites _own;
  const Sprites _runPanda;
};

}  // namespace game
