#include "common/tasks/TaskScheduler.h"

#include <iterator>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/runtime/CRandom.h"
#include "platform/base/Exceptions.h"
#include "platform/core/Scene.h"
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

using Tasks = std::unordered_map<std::int64_t, Bucket>;

void Run(const TaskScheduler::Work& action) {
  if (!action) throw platform::NullReferenceException("A task has no action.");
  action();
}

}  // namespace

// Scheduling a task every few frames (a wind, a dodge) takes nothing from the heap once as
// many have been pending at once before: records, their buckets and their list nodes that are
// done with are kept for the next task.
struct TaskScheduler::Pending {
  // By id: membership and removal by id never scan other ids' tasks.
  Tasks tasks;
  std::size_t count = 0;
  std::vector<std::shared_ptr<Record>> spareRecords;
  std::vector<Tasks::node_type> spareBuckets;
  // List nodes holding nothing.
  Bucket spareNodes;

  std::shared_ptr<Record> NewRecord() {
    if (spareRecords.empty()) return std::make_shared<Record>();
    std::shared_ptr<Record> record = std::move(spareRecords.back());
    spareRecords.pop_back();
    return record;
  }
  // Keeps `record` for a later task once nothing else holds it.
  void Recycle(std::shared_ptr<Record> record) {
    if (record.use_count() != 1) return;
    record->task = {};
    record->pending = true;
    spareRecords.push_back(std::move(record));
  }

  Bucket& BucketOf(std::int64_t id) {
    if (const auto found = tasks.find(id); found != tasks.end()) return found->second;
    if (spareBuckets.empty()) return tasks[id];
    Tasks::node_type node = std::move(spareBuckets.back());
    spareBuckets.pop_back();
    node.key() = id;
    return tasks.insert(std::move(node)).position->second;
  }
  Bucket::iterator Append(Bucket& bucket, std::shared_ptr<Record> record) {
    if (spareNodes.empty()) return bucket.insert(bucket.end(), std::move(record));
    bucket.splice(bucket.end(), spareNodes, spareNodes.begin());
    const Bucket::iterator position = std::prev(bucket.end());
    *position = std::move(record);
    return position;
  }
  // Erasing a list node may drop the last owner of its record: the caller holds it or is done.
  void Drop(Bucket& bucket, Bucket::iterator position) {
    spareNodes.splice(spareNodes.end(), bucket, position);
    spareNodes.back() = nullptr;
  }
  // Marks the bucket's records done and keeps it, and its nodes, for later tasks.
  Tasks::iterator DropBucket(Tasks::iterator bucket) {
    for (auto& record : bucket->second) {
      record->pending = false;
      record = nullptr;
    }
    count -= bucket->second.size();
    spareNodes.splice(spareNodes.end(), bucket->second);
    const Tasks::iterator next = std::next(bucket);
    spareBuckets.push_back(tasks.extract(bucket));
    return next;
  }
  // Takes a pending record that has run out of its bucket; its routine holds it still.
  void Remove(Record& record) {
    const auto bucket = tasks.find(record.task.Id);
    if (bucket->second.size() == 1) {
      DropBucket(bucket);
      return;
    }
    record.pending = false;
    --count;
    Drop(bucket->second, record.position);
  }

  platform::Routine Wait(std::shared_ptr<Record> record, float delay) {
    co_await platform::WaitForSeconds(delay);
    // Membership is tested once: an action that kills its own id still gets its callback.
    if (record->pending) {
      // An action that throws leaves its record pending until a Kill removes it.
      Run(record->task.Action);
      if (record->task.Callback) record->task.Callback();
      if (record->pending) Remove(*record);
    }
    Recycle(std::move(record));
  }
};

TaskScheduler::TaskScheduler(platform::Scene& scene) : _scene(scene), _pending(std::make_unique<Pending>()) {}

TaskScheduler::~TaskScheduler() = default;

TaskScheduler& TaskScheduler::Of(platform::Scene& scene) { return scene.System<TaskScheduler>(); }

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
  Pending& state = *_pending;
  std::shared_ptr<Record> record = state.NewRecord();
  record->task = {id, std::move(action), std::move(callback)};
  record->position = state.Append(state.BucketOf(id), record);
  ++state.count;
  _scene.Routines().Start(state.Wait(std::move(record), delay), _host.GetHandle());
}

std::size_t TaskScheduler::PendingCount() const noexcept { return _pending->count; }

bool TaskScheduler::IsPending(std::int64_t id) const { return _pending->tasks.contains(id); }

void TaskScheduler::Kill(std::span<const int> ids) {
  Pending& state = *_pending;
  if (ids.empty()) {
    for (auto bucket = state.tasks.begin(); bucket != state.tasks.end();) bucket = state.DropBucket(bucket);
    return;
  }
  for (const int id : ids) {
    const auto bucket = state.tasks.find(static_cast<std::int64_t>(id));
    if (bucket != state.tasks.end()) state.DropBucket(bucket);
  }
}

}  // namespace common
