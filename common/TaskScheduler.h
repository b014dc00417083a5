#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <span>
#include <unordered_map>

#include "common/Script.h"
#include "platform/time/Routine.h"

namespace common {

// Runs an action once after a delay in scaled game time, optionally followed by a callback,
// and cancels pending actions by their owner's id. The waiting is done by routines on a
// scheduler object that is created on demand.
class TaskScheduler : public Script {
 public:
  using Work = std::function<void()>;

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
  static std::size_t PendingCount() noexcept { return _pendingCount; }
  static bool IsPending(std::int64_t id);

  void OnDestroy() override;

 private:
  struct Record;
  using Bucket = std::list<std::shared_ptr<Record>>;
  struct Record {
    Task task;
    bool pending = true;
    Bucket::iterator position;
  };

  static platform::Routine Wait(std::shared_ptr<Record> record, float delay);
  static void Remove(Record& record);
  static void Run(const Work& action);

  // The pending tasks, by id. Membership and removal by id never scan other ids' tasks.
  static std::unordered_map<std::int64_t, Bucket> _tasks;
  static std::size_t _pendingCount;
  static platform::Ref<TaskScheduler> _instance;
};

}  // namespace common
