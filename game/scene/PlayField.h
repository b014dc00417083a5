#pragma once

#include <array>

#include "game/run/Beads.h"
#include "game/run/Branch.h"
#include "game/run/Panda.h"
#include "game/run/Swipe.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

// The world the run happens in, built around the panda at the origin: the perch, the stage
// (the panda with its hit areas and beads; it slides away after a run while a resting panda
// keeps the perch), the two corner branches, the two wind effects, the parent of thrown objects
// and the swipe area.
struct PlayField {
  platform::GameObject* stage = nullptr;
  Panda* panda = nullptr;
  Beads* beads = nullptr;
  std::array<Branch*, 2> branches{};
  // Element 0 blows from the left, element 1 from the right.
  std::array<platform::ParticleSystem*, 2> winds{};
  platform::GameObject* balls = nullptr;
  Swipe* swipe = nullptr;

  // Where the thrown objects' parent stands: level with the panda's chest.
  static constexpr float BallsHeight = 0.1f;

  // Builds it all.
  static PlayField Build(platform::Scene& scene);
};

}  // namespace game
