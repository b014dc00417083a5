// One frame of an animator playing a looping clip of six tracks on objects two levels below
// it, among twenty siblings each: what the panda's breath costs every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"

namespace {

using platform::AnimatedProperty;
using platform::AnimationCurve;

void BM_AnimatorFrame(benchmark::State& state) {
  platform::Scene scene;
  platform::HeadlessBackend backend;
  platform::GameLoop loop(scene, backend);
  platform::GameObject& panda = scene.CreateObject("Panda");
  for (int i = 0; i < 20; ++i) {
    platform::GameObject& pose = scene.CreateObject("Pose" + std::to_string(i), &panda.GetTransform());
    for (int j = 0; j < 20; ++j) scene.CreateObject("Part" + std::to_string(j), &pose.GetTransform());
  }
  platform::AnimationClip breath("Breath", 2, true);
  for (const char* path : {"Pose19/Part19", "Pose19/Part18", "Pose18/Part19"}) {
    breath.AddTrack(path, AnimatedProperty::ScaleY, AnimationCurve::EaseInOut(0, 1, 2, 1.05f));
    breath.AddTrack(path, AnimatedProperty::RotationZ, AnimationCurve::Linear(0, -3, 2, 3));
  }
  auto& animator = panda.AddComponent<platform::Animator>();
  animator.AddClip(breath);
  animator.Play("Breath");
  loop.RunFrame();
  for (auto _ : state) animator.Update();
}

}  // namespace

BENCHMARK(BM_AnimatorFrame);
