#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "common/runtime/Script.h"
#include "platform/base/InlineAction.h"
#include "platform/base/Ref.h"

namespace common {

// Runs an action once after a delay in scaled game time, optionally followed by a callback,
// and cancels pending actions by their owner's id. The waiting is done by routines on a
// scheduler object that is created on demand in the current scene. The pending tasks belong
// to the scene being played: a new scene starts with none.
class TaskScheduler : public Script {
 public:
  // Holds what a timed task captures without an allocation of its own (InlineAction).
  using Work = platform::InlineAction;

  struct Task {
    std::int64_t Id;
    Work Action;
    Work Callback;
  };

  // The scheduler component, created on an object named "TaskScheduler" in the current scene
  // when there is none.
  static platform::Ref<TaskScheduler> Instance();

  static void CreateTask(Work action, std::int64_t id, float delay);
  // Under a random id in 999999 ... 9999998, which it returns.
  static std::int64_t CreateTask(Work action, float delay);
  // Under a random id in 0 ... 999998.
  static void CreateTask(Work action, float delay, Work callback);
  // A delay of 0 or less runs the action (and the callback) at once, recording nothing.
  static void CreateTask(Work action, std::int64_t id, float delay, Work callback);

  // Removes every pending task of each id; no ids at all removes every pending task.
  static void Kill(std::span<const int> ids);
  static void Kill(std::initializer_list<int> ids) { Kill(std::span<const int>(ids.begin(), ids.size())); }
  static void Kill() { Kill(std::span<const int>()); }

  // Tasks scheduled with a positive delay that have neither run nor been killed.
  static std::size_t PendingCount() noexcept;
  static bool IsPending(std::int64_t id);

  // Destroying the scheduler (its scene unloaded) drops every pending task.
  void OnDestroy() override;
};

}  // namespace common
