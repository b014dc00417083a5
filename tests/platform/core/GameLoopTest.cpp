/*
 * Runs a scene frame by frame in a headless world and checks which phases are called, in what
 * order and how often, and when a run ends. Components and systems write words into one shared
 * journal, so that calls to both kinds can be compared as a single list. The frame length is set
 * on the backend before the frames run, so the expected step counts follow from arithmetic and not
 * from real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/system/Application.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// Outlives a single test, so the test that compares it has to clear it first.
std::vector<std::string> g_journal;

class Phases : public platform::Component {
 public:
  void Start() override {
    g_journal.push_back("start");
    StartRoutine(Tick());
  }
  void Update() override {
    g_journal.push_back("update");
    if (GetInput().GetKeyDown(platform::KeyCode::LeftArrow)) g_journal.push_back("left key");
  }
  void OnDestroy() override { g_journal.push_back("destroy"); }
  platform::Routine Tick() {
    for (;;) {
      // Even a wait of zero seconds suspends: the first "routine" is expected in the second frame,
      // after that frame's update.
      co_await platform::WaitForSeconds(0);
      g_journal.push_back("routine");
    }
  }
};

class RecordingSystem : public platform::SceneSystem {
 public:
  explicit RecordingSystem(platform::Scene&) {}
  int steps = 0;
  void FixedStep(float step) override {
    EXPECT_FLOAT_EQ(step, 0.02f);
    ++steps;
    g_journal.push_back("physics");
  }
  void LateFrame(float) override { g_journal.push_back("ui"); }
};

TEST(GameLoop, RunsTheFramePhasesInOrder) {
  g_journal.clear();
  gptest::HeadlessWorld world;
  world.backend.SetFrameSeconds(0.02);
  world.scene.System<RecordingSystem>();
  Phases& phases = world.scene.CreateObject("p").AddComponent<Phases>();
  world.Input().Press(platform::KeyCode::LeftArrow);
  world.Frames(1);
  // Destruction is put off to the end of the next frame, so the component still gets its update
  // and its routine there.
  world.scene.Destroy(phases);
  world.Frames(1);
  // One row for each frame. The key press counts as "down" in the first frame only.
  const std::vector<std::string> expected{"start",  "update",  "left key", "physics", "ui",
                                          "update", "routine", "physics",  "ui",      "destroy"};
  EXPECT_EQ(g_journal, expected);
}

// Systems that a system's phase makes on first use (as a first service request makes the
// watch of its time-out): enough of them to move the scene's list of systems in memory.
template <int N>
class LateSystem : public platform::SceneSystem {
 public:
  explicit LateSystem(platform::Scene&) {}
  void FixedStep(float) override { ++steps; }
  void LateFrame(float) override { ++frames; }
  int steps = 0;
  int frames = 0;
};

class MakingSystem : public platform::SceneSystem {
 public:
  explicit MakingSystem(platform::Scene& scene) : _scene(scene) {}
  void FixedStep(float) override { Make<0, 1, 2, 3, 4, 5, 6, 7>(); }
  void LateFrame(float) override { Make<10, 11, 12, 13, 14, 15, 16, 17>(); }

 private:
  // The fold asks for the systems in pack order. The scene makes each on first request and returns
  // the same one later, so repeating this every frame adds nothing.
  template <int... N>
  void Make() {
    (_scene.System<LateSystem<N>>(), ...);
  }
  platform::Scene& _scene;
};

TEST(GameLoop, SystemsMadeDuringAPhaseTakePartFromTheNextFrame) {
  gptest::HeadlessWorld world;
  world.backend.SetFrameSeconds(0.02);
  world.scene.System<MakingSystem>();
  world.scene.System<RecordingSystem>();
  world.Frames(1);
  // The two systems added above and two batches of eight.
  EXPECT_EQ(world.scene.Systems().size(), 18u);
  EXPECT_EQ(world.scene.System<LateSystem<0>>().steps, 0);
  EXPECT_EQ(world.scene.System<LateSystem<0>>().frames, 1) << "made in the physics phase, before the late one";
  EXPECT_EQ(world.scene.System<LateSystem<17>>().frames, 0);
  world.Frames(1);
  EXPECT_EQ(world.scene.System<LateSystem<0>>().steps, 1);
  EXPECT_EQ(world.scene.System<LateSystem<17>>().frames, 1);
  EXPECT_EQ(world.scene.System<RecordingSystem>().steps, 2);
}

TEST(GameLoop, StepsPhysicsInFixedStepsOfScaledTime) {
  gptest::HeadlessWorld world;
  RecordingSystem& physics = world.scene.System<RecordingSystem>();
  world.backend.SetFrameSeconds(0.05);
  // 0.2 s / 0.02 s = 10 steps, so single frames of 2.5 steps must carry their rest over.
  world.Frames(4);  // 0.2 s
  EXPECT_EQ(physics.steps, 10);
  world.scene.Clock().SetTimeScale(0.5f);
  world.Frames(4);  // 0.1 s of game time
  EXPECT_EQ(physics.steps, 15);
  world.scene.Clock().SetTimeScale(0);
  world.Frames(10);
  EXPECT_EQ(physics.steps, 15);
}

TEST(GameLoop, ClocksFollowTheTimeScale) {
  gptest::HeadlessWorld world;
  world.backend.SetFrameSeconds(0.5);
  world.Frames(2);
  world.scene.Clock().SetTimeScale(0);
  world.Frames(2);
  // Frames at scale 0 still count and still add to unscaled time: 2 x 0.5 s scaled, 4 x 0.5 s
  // unscaled.
  const platform::GameClock& clock = world.scene.Clock();
  EXPECT_FLOAT_EQ(clock.Time(), 1.0f);
  EXPECT_FLOAT_EQ(clock.UnscaledTime(), 2.0f);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.0f);
  EXPECT_EQ(clock.FrameCount(), 4);
}

TEST(GameLoop, ClosingTheWindowEndsTheRun) {
  gptest::HeadlessWorld world;
  world.backend.RequestClose();
  // A close request still lets one frame through, while the quit request below stops the run
  // before its first.
  EXPECT_EQ(world.loop.Run(), 1);
}

TEST(GameLoop, AQuitRequestEndsOneRunOnly) {
  gptest::HeadlessWorld world;
  platform::Application::Quit();
  EXPECT_EQ(world.loop.Run(5), 0);
  // The flag is static, so a run must clear it or the next one would end at once.
  EXPECT_FALSE(platform::Application::QuitRequested());
  EXPECT_EQ(world.loop.Run(5), 5);
}

}  // namespace
