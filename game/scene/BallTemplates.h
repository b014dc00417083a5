#pragma once

#include <span>
#include <string_view>

#include "game/kinds/BallId.h"

namespace platform {
class Scene;
}

namespace game {

// How one kind of thrown object looks and flies. Each kind has its own drag and gravity; its
// mass is chosen for that drag so that the push of Ball::Initialize (2000 for one 0.02 s step)
// carries it from x = +/-20 to the panda in about a second: high drag throws hard and slows
// down near the panda, no drag flies straight at an even speed.
struct BallArt {
  BallId kind;
  // The sprite's size in world units; the trigger's radius is a little smaller.
  float size;
  float mass;
  float gravityScale;
  float drag;
  // The spin given at launch.
  float torque;
};

// The templates "Prefabs/Balls/<kind>" of the twenty kinds: on one object the sprite named
// like the kind, a Rigidbody2D, a trigger circle and a Ball.
class BallTemplates {
 public:
  static std::span<const BallArt> Table();
  static const BallArt& Of(BallId kind);
  // "Prefabs/Balls/" and the kind's name.
  static std::string Path(BallId kind);
  // Registers them in `scene`.
  static void Register(platform::Scene& scene);
};

}  // namespace game
