#pragma once

#include <vector>

#include "game/sim/Bot.h"
#include "platform/base/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

// Watches the objects in flight and dodges each in its direction of flight, as a fast human
// would: no sooner than ReactionSeconds after the throw, once the object is about LeadSeconds
// from the panda, and one key per object. A dodge under way in the same direction that lasts
// until the object arrives covers it without a key; while the panda is busy (leaning the other
// way, reeling from a hit) the key waits until it stands again.
//
// It follows an object from its throw, while it is still off screen: a player knows the side
// and the moment of every throw from the gust that comes half a second ahead of it (and those
// of a follow-up from the kind before it). On screen alone an object shows for only about as
// long as a human takes to react.
class PerfectBot final : public Bot {
 public:
  static constexpr double ReactionSeconds = 0.2;
  static constexpr double LeadSeconds = 0.15;
  // How far from the panda's centre a thrown object reaches its hit areas, in world units.
  static constexpr float ContactReach = 1.3f;

  void NewRun() override;
  void Frame(const RunView& view, platform::ScriptedInput& input) override;

 private:
  struct Watched {
    platform::Ref<platform::GameObject> object;
    platform::Ref<platform::Rigidbody2D> body;
    // Goes at the object's first contact.
    platform::Ref<platform::Collider2D> trigger;
    // Game time of the first frame it was seen in flight.
    double thrownAt = 0;
    // Dodged, covered, or past the point where a key could help.
    bool done = false;
  };

  void WatchNewObjects(const platform::Transform& balls, double now);

  std::vector<Watched> _watched;
  // The direction of the last dodge pressed and the game time at which it ends.
  int _dodge = 0;
  double _dodgeEnds = 0;
};

}  // namespace game
