// Heap allocations in the frames of a run played by the perfect bot: every operator new and
// delete of the process is counted while a frame runs. A quiet frame is one in which no object
// is created or destroyed and no label's text changes; those should allocate nothing. Headless
// (update and physics) and in the 540 x 960 window (drawing and present too; needs a display:
// run under xvfb-run -a). With GP_ALLOCATION_TRACES set, the stack of each allocation in a
// quiet frame goes to standard error, to find what allocates.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/BotRun.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/Label.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_news{0};
std::atomic<long> g_deletes{0};
bool g_traces = false;

void* Allocate(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (g_traces) {
      // Off while tracing: backtrace may allocate itself.
      g_counting = false;
      void* frames[24];
      backtrace_symbols_fd(frames, backtrace(frames, 24), 2);
      write(2, "--\n", 3);
      g_counting = true;
    }
  }
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void Free(void* memory) noexcept {
  if (memory && g_counting.load(std::memory_order_relaxed)) g_deletes.fetch_add(1, std::memory_order_relaxed);
  std::free(memory);
}

// What tells a quiet frame from one that changes the scene: its objects and its labels' texts.
struct SceneState {
  std::vector<platform::ObjectHandle> objects;
  std::uint64_t textRevisions = 0;

  static SceneState Of(const platform::Scene& scene) {
    SceneState state;
    for (const auto& object : scene.Objects()) state.objects.push_back(object->GetHandle());
    for (const platform::Label* label : scene.FindObjectsOfType<platform::Label>())
      state.textRevisions += label->Revision();
    return state;
  }
  bool operator==(const SceneState&) const = default;
};

void CountFrames(benchmark::State& state, platform::Scene& scene, platform::GameLoop& loop, bench::BotRun& run) {
  g_traces = std::getenv("GP_ALLOCATION_TRACES") != nullptr;
  struct Frames {
    long frames = 0, allocating = 0, news = 0, deletes = 0;
    void Add(long frameNews, long frameDeletes) {
      ++frames;
      news += frameNews;
      deletes += frameDeletes;
      if (frameNews > 0) ++allocating;
    }
    double PerFrame(long count) const { return frames ? static_cast<double>(count) / static_cast<double>(frames) : 0; }
  } quiet, busy;
  for (auto _ : state) {
    run.BeforeFrame();
    const SceneState before = SceneState::Of(scene);
    // Every frame is traced while it runs; those of quiet frames are told apart afterwards, by
    // the marker below.
    const long news = g_news, deletes = g_deletes;
    g_counting = true;
    loop.RunFrame();
    g_counting = false;
    const long frameNews = g_news - news, frameDeletes = g_deletes - deletes;
    const bool isQuiet = SceneState::Of(scene) == before;
    if (g_traces && frameNews + frameDeletes > 0)
      write(2, isQuiet ? "== quiet frame\n" : "== busy frame\n", isQuiet ? 15 : 14);
    (isQuiet ? quiet : busy).Add(frameNews, frameDeletes);
  }
  // In the label, not as counters, which the console shows with unit prefixes (3.7m, 2.9k).
  char figures[256];
  std::snprintf(figures, sizeof figures,
                "allocations_per_quiet_frame=%.4f quiet_frames=%ld quiet_frames_allocating=%ld "
                "allocations_in_quiet_frames=%ld frees_in_quiet_frames=%ld busy_frames=%ld "
                "allocations_per_busy_frame=%.1f",
                quiet.PerFrame(quiet.news), quiet.frames, quiet.allocating, quiet.news, quiet.deletes, busy.frames,
                busy.PerFrame(busy.news));
  state.SetLabel(figures);
}

void BM_AllocationsPerHeadlessFrame(benchmark::State& state) {
  bench::PlayHeadless([&](platform::Scene& scene, platform::GameLoop& loop, bench::BotRun& run) {
    CountFrames(state, scene, loop, run);
  });
}

void BM_AllocationsPerWindowedFrame(benchmark::State& state) {
  bench::PlayInWindow(state, [&](platform::Scene& scene, platform::GameLoop& loop, bench::BotRun& run,
                                 const platform::WindowBackend&) { CountFrames(state, scene, loop, run); });
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }

// 3000 frames: 50 s of a run.
// The window first: once a headless backend has run, the process opens no display.
BENCHMARK(BM_AllocationsPerWindowedFrame)->Iterations(3000)->UseRealTime();
BENCHMARK(BM_AllocationsPerHeadlessFrame)->Iterations(3000);
