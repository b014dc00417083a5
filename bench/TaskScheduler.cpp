// The task scheduler against a plain list that scans every pending record, at 100 000 tasks:
// a frame in which no task is due, and cancelling one owner's task.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>

#include "common/tasks/TaskScheduler.h"
#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"

namespace {

// Fills two schedulers with the same number of tasks, all due far beyond the time a run reaches,
// and times an idle frame and a single kill on each. World sets up the real scheduler inside a
// headless scene, while ScanningScheduler stands alone and is told the time by its caller. Ids run
// from 0 to count - 1, one task each, so a kill by id removes exactly one.
constexpr float FarAway = 1e6f;

struct World {
  platform::Scene scene;
  platform::HeadlessBackend backend;
  platform::GameLoop loop{scene, backend};
  common::TaskScheduler& tasks = common::TaskScheduler::Of(scene);

  explicit World(std::int64_t count) {
    for (std::int64_t id = 0; id < count; ++id) tasks.CreateTask([] {}, id, FarAway);
    // One frame before the timed loop, so the first pass after creating the tasks is not measured.
    loop.RunFrame();
  }
};

// The baseline: every record in one list, each frame and each kill looks at all of them.
class ScanningScheduler {
 public:
  void Create(std::function<void()> action, std::int64_t id, double due) {
    _tasks.push_back({id, due, std::move(action)});
  }
  void Frame(double now) {
    // erase returns the next record, so the iterator advances by itself only when nothing was
    // removed. A list keeps it valid even if an action appends a record.
    for (auto it = _tasks.begin(); it != _tasks.end();) {
      if (it->due <= now) {
        it->action();
        it = _tasks.erase(it);
      } else {
        ++it;
      }
    }
  }
  void Kill(std::int64_t id) {
    // Walks the whole list even after a match, so the cost does not depend on where the record
    // sits.
    _tasks.remove_if([id](const Record& r) { return r.id == id; });
  }

 private:
  struct Record {
    std::int64_t id;
    double due;
    std::function<void()> action;
  };
  std::list<Record> _tasks;
};

void SchedulerFrameNoneDue(benchmark::State& state) {
  World world(state.range(0));
  for (auto _ : state) world.loop.RunFrame();
}

void SchedulerKillOne(benchmark::State& state) {
  World world(state.range(0));
  const auto id = static_cast<int>(state.range(0) / 2);
  for (auto _ : state) {
    world.tasks.Kill({id});
    state.PauseTiming();
    // Puts the killed task back off the clock, so each timed kill finds the full count again.
    world.tasks.CreateTask([] {}, id, FarAway);
    state.ResumeTiming();
  }
}

void ScanningFrameNoneDue(benchmark::State& state) {
  ScanningScheduler scheduler;
  for (std::int64_t id = 0; id < state.range(0); ++id) scheduler.Create([] {}, id, FarAway);
  double now = 0;
  // At 1/60 a step, now would need some 60 million frames to reach FarAway.
  for (auto _ : state) scheduler.Frame(now += 1.0 / 60);
}

void ScanningKillOne(benchmark::State& state) {
  ScanningScheduler scheduler;
  for (std::int64_t id = 0; id < state.range(0); ++id) scheduler.Create([] {}, id, FarAway);
  const std::int64_t id = state.range(0) / 2;
  for (auto _ : state) {
    scheduler.Kill(id);
    state.PauseTiming();
    scheduler.Create([] {}, id, FarAway);
    state.ResumeTiming();
  }
}

// Two sizes a hundredfold apart show how each cost grows with the number of tasks.
BENCHMARK(SchedulerFrameNoneDue)->Arg(1000)->Arg(100000);
BENCHMARK(ScanningFrameNoneDue)->Arg(1000)->Arg(100000);
BENCHMARK(SchedulerKillOne)->Arg(1000)->Arg(100000);
BENCHMARK(ScanningKillOne)->Arg(1000)->Arg(100000);

}  // namespace
