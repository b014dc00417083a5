#pragma once

namespace platform {
class Scene;
}

namespace game {

// The game's collision layers and which of them touch. Thrown objects lie on the layer of the
// side they come from and touch only the panda's hit areas, never each other: a thrown object
// loses its trigger at its first contact, so touching another one would cost it the panda.
class CollisionLayers {
 public:
  static constexpr int Right = 8;   // "CollisionR": objects thrown from the right
  static constexpr int Left = 9;    // "CollisionL": objects thrown from the left
  static constexpr int Panda = 10;  // "Panda": the panda's hit areas
  static constexpr int Swipe = 11;  // "Swipe": the swipe area, which touches nothing

  // Names the layers of `scene` and sets its matrix.
  static void Install(platform::Scene& scene);
};

}  // namespace game
