// A frame of 200 sprites and 20 labels in a 540 x 960 window, vsync off, present included:
// through the renderer SDL picks (OpenGL on Mesa's llvmpipe under Xvfb) and through the
// software renderer. Needs a display: run under xvfb-run -a.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchWindow.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindowBackend.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/GameAtlas.h"

namespace {

// Lays out one fixed scene of rotated sprites and a column of labels, then times whole frames of
// it in a real window. Both benchmarks go through Frame and differ only in the driver name they
// pass, so their figures compare renderers on the same content. The window comes first, then the
// scene, and the loop that joins them is handed to bench::TimeFrames.
const char* const Kinds[] = {"Banana", "Beach", "Boomerang", "Cactus", "Football", "Hammer", "Tomato", "Bread"};

void BuildScene(platform::Scene& scene) {
  gptest::UseGameAtlas(scene);
  scene.CreateObject("Camera").AddComponent<platform::Camera>();
  for (int i = 0; i < 200; ++i) {
    platform::GameObject& object = scene.CreateObject("Sprite");
    // Ten columns by twenty rows: i / 10 is an integer division, so sprite 37 is in column 7, row
    // 3, at (1.35, -3.15). Both steps are smaller than the 0.8 size, so neighbours overlap.
    object.GetTransform().SetPosition({-2.5f + (i % 10) * 0.55f, -4.5f + (i / 10) * 0.45f, 0});
    object.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 7)});
    auto& sprite = object.AddComponent<platform::SpriteRenderer>();
    sprite.SetSpriteName(Kinds[i % 8]);
    sprite.SetSize({0.8f, 0.8f});
  }
  platform::GameObject& ui = scene.CreateObject("UI");
  ui.AddComponent<platform::UIRoot>();
  for (int i = 0; i < 20; ++i) {
    platform::GameObject& object = scene.CreateObject("Label", &ui.GetTransform());
    object.GetTransform().SetLocalPosition({0, -450.0f + i * 45, 0});
    auto& label = object.AddComponent<platform::Label>();
    label.SetSize({500, 40});
    label.SetFontSize(32);
    label.SetEffect(platform::TextEffect::Shadow);
    label.SetText("Score [c83232]" + std::to_string(i * 17) + "[-] best " + std::to_string(i * 31));
  }
}

void Frame(benchmark::State& state, const std::string& driver) {
  const std::unique_ptr<platform::WindowBackend> backend = bench::OpenWindow(state, driver);
  if (!backend) return;
  platform::Scene scene;
  BuildScene(scene);
  platform::GameLoop loop(scene, *backend);
  // Three frames run untimed, so work done only in the first frames stays out of the figures.
  loop.RunFrames(3);
  bench::TimeFrames(state, loop, *backend);
}

void BM_FrameChosenRenderer(benchmark::State& state) { Frame(state, ""); }
void BM_FrameSoftwareRenderer(benchmark::State& state) { Frame(state, "software"); }

}  // namespace

// Wall time, since the main thread's CPU time would miss drawing done on other threads.
BENCHMARK(BM_FrameChosenRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();
