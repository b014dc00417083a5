#pragma once

// What the windowed benchmarks share: their window, and the timing of their frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameLoop.h"
#include "platform/render/WindowBackend.h"

namespace bench {

// A 540 x 960 window without vsync through the renderer `driver` (empty: SDL's choice), or
// nullptr with the benchmark skipped when there is no display or no window.
inline std::unique_ptr<platform::WindowBackend> OpenWindow(benchmark::State& state, const std::string& driver = {}) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("No display: run under xvfb-run -a.");
    return nullptr;
  }
  platform::WindowOptions options;
  options.vsync = false;
  options.renderDriver = driver;
  try {
    return std::make_unique<platform::WindowBackend>(options);
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return nullptr;
  }
}

// Runs one frame of `loop` per iteration, after `beforeFrame` (untimed), and reports the
// median and the 99th percentile of the frame times, in milliseconds, and the renderer's name,
// as its label: "median_ms=1.234 p99_ms=2.345 opengl".
inline void TimeFrames(benchmark::State& state, platform::GameLoop& loop, const platform::WindowBackend& window,
                       const std::function<void()>& beforeFrame = {}) {
  std::vector<double> frames;
  frames.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    if (beforeFrame) beforeFrame();
    const auto start = std::chrono::steady_clock::now();
    loop.RunFrame();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end());
  // In the label, not as counters, which the console shows with unit prefixes (800m for 0.8).
  char figures[96];
  std::snprintf(figures, sizeof figures, "median_ms=%.3f p99_ms=%.3f ", frames[frames.size() / 2],
                frames[std::min(frames.size() - 1, frames.size() * 99 / 100)]);
  state.SetLabel(figures + window.RendererName());
}

}  // namespace bench
