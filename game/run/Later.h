#pragma once

#include <utility>

#include "common/tasks/TaskScheduler.h"
#include "platform/base/Ref.h"

namespace game {

// Runs `step(owner)` as a TaskScheduler task under the owner's Id after `delay` seconds of
// game time, so that the owner's Kill cancels it; once the owner is destroyed the task does
// nothing.
//
//   game::Later(*this, 0.5f, [side](Engine& engine) { engine.CreateBall(side); });
template <class Owner, class Step>
void Later(Owner& owner, float delay, Step step) {
  const platform::Ref<Owner> self(owner);
  common::TaskScheduler::Of(owner.GetScene())
      .CreateTask(
          [self, step = std::move(step)] {
            if (Owner* alive = self.Get()) step(*alive);
          },
          owner.Id, delay);
}

}  // namespace game
