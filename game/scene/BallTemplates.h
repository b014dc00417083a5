#pragma once

namespace platform {
class Scene;
}

namespace game {

// The templates "Prefabs/Balls/<kind>" of the kinds of ThrownKinds, made from their rows: on
// one object the sprite named like the kind, a Rigidbody2D with the kind's flight, a trigger
// circle and a Ball that carries the kind.
class BallTemplates {
 public:
  // Registers them in `scene`.
  static void Register(platform::Scene& scene);
};

}  // namespace game
