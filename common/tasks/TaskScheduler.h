#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

#include "platform/base/InlineAction.h"
#include "platform/base/Object.h"
#include "platform/core/SceneSystem.h"

namespace platform {
class Scene;
}

namespace common {

// Runs an action once after a delay in the scene's scaled game time, optionally followed by a
// callback, and cancels pending actions by their owner's id. Each scene has its own scheduler,
// so the pending tasks go with the scene; a new scene starts with none.
//
//   common::TaskScheduler& tasks = common::TaskScheduler::Of(GetScene());
//   tasks.CreateTask([panda = platform::Ref<Panda>(this)] { if (panda) panda->Stand(); }, Id, 0.4f);
//   tasks.Kill({Id});
class TaskScheduler final : public platform::SceneSystem {
 public:
  // Holds what a timed task captures without an allocation of its own (InlineAction).
  using Work = platform::InlineAction;

  struct Task {
    std::int64_t Id;
    Work Action;
    Work Callback;
  };

  explicit TaskScheduler(platform::Scene& scene);
  ~TaskScheduler() override;
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // The scheduler of `scene`, made on first use.
  static TaskScheduler& Of(platform::Scene& scene);

  void CreateTask(Work action, std::int64_t id, float delay);
  // Under a random id in 999999 ... 9999998, which it returns.
  std::int64_t CreateTask(Work action, float delay);
  // Under a random id in 0 ... 999998.
  void CreateTask(Work action, float delay, Work callback);
  // A delay of 0 or less runs the action (and the callback) at once, recording nothing.
  void CreateTask(Work action, std::int64_t id, float delay, Work callback);

  // Removes every pending task of each id; no ids at all removes every pending task.
  void Kill(std::span<const int> ids);
  void Kill(std::initializer_list<int> ids) { Kill(std::span<const int>(ids.begin(), ids.size())); }
  void Kill() { Kill(std::span<const int>()); }

  // Tasks scheduled with a positive delay that have neither run nor been killed.
  std::size_t PendingCount() const noexcept;
  bool IsPending(std::int64_t id) const;

 private:
  // The pending tasks and what is kept for later ones (see the .cpp).
  struct Pending;

  platform::Scene& _scene;
  // What the waiting routines run on behalf of: alive as long as the scheduler.
  const platform::Object _host;
  const std::unique_ptr<Pending> _pending;
};

}  // namespace common
