#include "common/TaskScheduler.h"

#include "common/CRandom.h"

namespace common {

std::unordered_map<std::int64_t, TaskScheduler::Bucket> TaskScheduler::_tasks;
std::size_t TaskScheduler::_pendingCount = 0;
platform::Ref<TaskScheduler> TaskScheduler::_instance;

platform::Ref<TaskScheduler> TaskScheduler::Instance() {
  if (!_instance) {
    platform::Scene* scene = platform::Scene::Current();
    if (!scene) throw platform::InvalidOperationException("The task scheduler needs a scene.");
    _instance = scene->CreateObject("TaskScheduler").AddComponent<TaskScheduler>();
  }
  return _instance;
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
  auto record = std::make_shared<Record>();
  record->task = {id, std::move(action), std::move(callback)};
  Bucket& bucket = _tasks[id];
  record->position = bucket.insert(bucket.end(), record);
  ++_pendingCount;
  Instance()->StartRoutine(Wait(std::move(record), delay));
}

platform::Routine TaskScheduler::Wait(std::shared_ptr<Record> record, float delay) {
  co_await platform::WaitForSeconds(delay);
  // Membership is tested once: an action that kills its own id still gets its callback.
  if (!record->pending) co_return;
  // An action that throws leaves its record pending until a Kill removes it.
  Run(record->task.Action);
  if (record->task.Callback) record->task.Callback();
  if (record->pending) Remove(*record);
}

void TaskScheduler::Run(const Work& action) {
  if (!action) throw platform::NullReferenceException("A task has no action.");
  action();
}

void TaskScheduler::Remove(Record& record) {
  record.pending = false;
  --_pendingCount;
  const auto bucket = _tasks.find(record.task.Id);
  // Erasing the list node may drop the last owner of `record`: take the iterator first.
  const Bucket::iterator position = record.position;
  if (bucket->second.size() == 1) {
    _tasks.erase(bucket);
  } else {
    bucket->second.erase(position);
  }
}

bool TaskScheduler::IsPending(std::int64_t id) { return _tasks.contains(id); }

void TaskScheduler::Kill(std::span<const int> ids) {
  if (ids.empty()) {
    for (auto& [id, bucket] : _tasks) {
      for (const auto& record : bucket) record->pending = false;
    }
    _tasks.clear();
    _pendingCount = 0;
    return;
  }
  for (const int id : ids) {
    const auto bucket = _tasks.find(static_cast<std::int64_t>(id));
    if (bucket == _tasks.end()) continue;
    for (const auto& record : bucket->second) record->pending = false;
    _pendingCount -= bucket->second.size();
    _tasks.erase(bucket);
  }
}

void TaskScheduler::OnDestroy() {
  Kill();
  if (_instance.Get() == this) _instance = nullptr;
}

}  // namespace common
