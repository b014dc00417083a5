#include "common/TaskScheduler.h"

#include <list>
#include <memory>
#include <unordered_map>

#include "common/CRandom.h"
#include "platform/time/Routine.h"

namespace common {
namespace {

struct Record;
using Bucket = std::list<std::shared_ptr<Record>>;

// A scheduled task; its waiting routine holds it too and runs it only while it is pending.
struct Record {
  TaskScheduler::Task task;
  bool pending = true;
  Bucket::iterator position;
};

struct Pending {
  // By id: membership and removal by id never scan other ids' tasks.
  std::unordered_map<std::int64_t, Bucket> tasks;
  std::size_t count = 0;
  platform::Ref<TaskScheduler> instance;
};

Pending& State() {
  static Pending state;
  return state;
}

void Run(const TaskScheduler::Work& action) {
  if (!action) throw platform::NullReferenceException("A task has no action.");
  action();
}

void Remove(Record& record) {
  Pending& state = State();
  record.pending = false;
  --state.count;
  const auto bucket = state.tasks.find(record.task.Id);
  // Erasing the list node may drop the last owner of `record`: take the iterator first.
  const Bucket::iterator position = record.position;
  if (bucket->second.size() == 1) {
    state.tasks.erase(bucket);
  } else {
    bucket->second.erase(position);
  }
}

platform::Routine Wait(std::shared_ptr<Record> record, float delay) {
  co_await platform::WaitForSeconds(delay);
  // Membership is tested once: an action that kills its own id still gets its callback.
  if (!record->pending) co_return;
  // An action that throws leaves its record pending until a Kill removes it.
  Run(record->task.Action);
  if (record->task.Callback) record->task.Callback();
  if (record->pending) Remove(*record);
}

// The pending tasks belong to the scene being played; a scheduler left in an earlier scene
// that still lives hosts none of the next scene's tasks.
void ForgetTheLastScene() {
  TaskScheduler::Kill();
  State().instance = nullptr;
}

[[maybe_unused]] const bool kTasksResetWithTheScene = (platform::Scene::ResetWithEveryScene(ForgetTheLastScene), true);

}  // namespace

platform::Ref<TaskScheduler> TaskScheduler::Instance() {
  platform::Ref<TaskScheduler>& instance = State().instance;
  if (!instance) {
    platform::Scene* scene = platform::Scene::Current();
    if (!scene) throw platform::InvalidOperationException("The task scheduler needs a scene.");
    instance = scene->CreateObject("TaskScheduler").AddComponent<TaskScheduler>();
  }
  return instance;
}

void TaskScheduler::CreateTask(Work action, std::int64_t id, float delay) {
  CreateTask(std::move(action), id, delay, nullptr);
}

std::int64_t TaskScheduler::CreateTask(Work action, float delay) {
  const std::int64_t id = CRandom::GetRandom(999999, 9999999);
  CreateTask(std::move(action), id, delay, nullptr);
  return id;
}

void TaskScheduler::CreateTask(Work action, float delay, Work callback) {
  CreateTask(std::move(action), CRandom::GetRandom(999999), delay, std::move(callback));
}

void TaskScheduler::CreateTask(Work action, std::int64_t id, float delay, Work callback) {
  if (delay <= 0) {
    Run(action);
    if (callback) callback();
    return;
  }
  // First the host of the routine: without one (no scene) nothing is recorded.
  const platform::Ref<TaskScheduler> scheduler = Instance();
  Pending& state = State();
  auto record = std::make_shared<Record>();
  record->task = {id, std::move(action), std::move(callback)};
  Bucket& bucket = state.tasks[id];
  record->position = bucket.insert(bucket.end(), record);
  ++state.count;
  scheduler->StartRoutine(Wait(std::move(record), delay));
}

std::size_t TaskScheduler::PendingCount() noexcept { return State().count; }

bool TaskScheduler::IsPending(std::int64_t id) { return State().tasks.contains(id); }

void TaskScheduler::Kill(std::span<const int> ids) {
  Pending& state = State();
  if (ids.empty()) {
    for (auto& [id, bucket] : state.tasks) {
      for (const auto& record : bucket) record->pending = false;
    }
    state.tasks.clear();
    state.count = 0;
    return;
  }
  for (const int id : ids) {
    const auto bucket = state.tasks.find(static_cast<std::int64_t>(id));
    if (bucket == state.tasks.end()) continue;
    for (const auto& record : bucket->second) record->pending = false;
    state.count -= bucket->second.size();
    state.tasks.erase(bucket);
  }
}

void TaskScheduler::OnDestroy() {
  platform::Ref<TaskScheduler>& instance = State().instance;
  // Only the scheduler in use hosts the pending tasks' routines.
  if (instance.Get() != this) return;
  Kill();
  instance = nullptr;
}

}  // namespace common
