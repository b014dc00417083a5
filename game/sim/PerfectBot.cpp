/*
 * Presses at most one key a frame, chosen from a list of the objects in flight. Frame first brings
 * the list up to date, then marks as done what needs no key and finds the soonest contact among
 * the rest. NewRun has to clear the list and the last dodge between runs, or both would carry
 * over.
 */
#include "game/sim/PerfectBot.h"

#include <algorithm>
#include <cmath>

namespace game {

void PerfectBot::NewRun() {
  _watched.clear();
  _dodge = 0;
  _dodgeEnds = 0;
}

void PerfectBot::WatchNewObjects(const platform::Transform& balls, double now) {
  std::erase_if(_watched, [](const Watched& watched) { return !watched.object; });
  for (platform::Transform* child : balls.Children()) {
    platform::GameObject& object = child->Owner();
    // Compared by handle: no look-up of whether each is alive.
    const platform::Ref<platform::GameObject> seen(object);
    const bool known = std::any_of(_watched.begin(), _watched.end(),
                                   [&seen](const Watched& watched) { return watched.object == seen; });
    if (!known) {
      _watched.push_back(
          {object, object.GetComponent<platform::Rigidbody2D>(), object.GetComponent<platform::Collider2D>(), now});
    }
  }
}

void PerfectBot::Frame(const RunView& view, platform::ScriptedInput& input) {
  const double now = view.clock.TimeAsDouble();
  WatchNewObjects(view.balls, now);
  const float pandaX = view.panda.GetTransform().Position().x;
  // The soonest object that needs a key now.
  Watched* next = nullptr;
  int nextDirection = 0;
  double nextContactIn = 0;
  for (Watched& watched : _watched) {
    if (watched.done) continue;
    const platform::Rigidbody2D* body = watched.body.Get();
    // The trigger goes at the first contact: nothing is left to dodge.
    if (!body || !watched.trigger) {
      watched.done = true;
      continue;
    }
    const float offset = body->Position().x - pandaX;
    const float speed = body->Velocity().x;
    // Not launched yet.
    if (speed == 0) continue;
    // Offset and speed of the same sign mean that the object is already moving away from the
    // panda.
    if (offset * speed > 0) {
      watched.done = true;
      continue;
    }
    if (now < watched.thrownAt + ReactionSeconds) continue;
    // With offset -2.5 and speed 10 this is (2.5 - 1.3) / 10 = 0.12 s, within LeadSeconds, so a
    // key is due. Closer than ContactReach it is 0.
    const double contactIn = std::max(0.0f, std::abs(offset) - ContactReach) / std::abs(speed);
    if (contactIn > LeadSeconds) continue;
    const int direction = speed > 0 ? 1 : -1;
    if (direction == _dodge && _dodgeEnds > now + contactIn) {
      watched.done = true;
      continue;
    }
    if (!next || contactIn < nextContactIn) {
      // The pointer stays valid because nothing is added to the vector after WatchNewObjects.
      next = &watched;
      nextDirection = direction;
      nextContactIn = contactIn;
    }
  }
  const Panda& panda = view.panda;
  // While the panda is busy the object is not marked as done, so it is considered again in the
  // next frame.
  if (!next || panda.Animator->CurrentState() != panda.StandAnimation.Name()) return;
  input.Tap(nextDirection > 0 ? platform::KeyCode::RightArrow : platform::KeyCode::LeftArrow);
  next->done = true;
  _dodge = nextDirection;
  // The panda takes the key in the next frame.
  _dodgeEnds = now + view.clock.DeltaTime() + panda.EvadeAnimation.Length();
}

}  // namespace game
