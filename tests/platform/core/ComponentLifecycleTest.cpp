/*
 * Runs small components in a headless scene and checks which callbacks they get, in what order and
 * in which frame. Tests build objects, step frames where time must pass, and compare the outcome.
 * Recorder puts tagged entries in a journal, which several tests clear after setup so that what
 * remains comes from the step under test. The other components count, throw, activate or destroy
 * during their callbacks, to show how the scene copes with changes in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

// Writes every callback it receives into a shared journal.
class Recorder : public platform::Component {
 public:
  explicit Recorder(std::vector<std::string>& journal, std::string tag = "r")
      : _journal(journal), _tag(std::move(tag)) {}
  int setting = 0;
  // Starts at -1, unlike setting's 0, so that an Awake that did not run can be told from one that
  // saw the default.
  int settingSeenInAwake = -1;

  void Awake() override {
    // Copied here because a later change to setting would hide what Awake had seen.
    settingSeenInAwake = setting;
    Note("Awake");
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  // The tag comes first: "child" and "Awake" give "child.Awake".
  void Note(const std::string& what) { _journal.push_back(_tag + "." + what); }
  std::vector<std::string>& _journal;
  std::string _tag;
};

// Throws on every update, so each frame has a failure the loop must contain.
class Thrower : public platform::Component {
 public:
  void Update() override { throw platform::InvalidOperationException("update failed"); }
};

class Counter : public platform::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// In its Update, activates an object that is inactive so far.
class Activator : public platform::Component {
 public:
  // Must be set before the first frame, since Update dereferences it unchecked.
  platform::GameObject* target = nullptr;
  void Update() override { target->SetActive(true); }
};

// In its OnDestroy, destroys another object.
class TakesAlong : public platform::Component {
 public:
  // Must be set before this component is destroyed, since OnDestroy dereferences it unchecked.
  platform::GameObject* other = nullptr;
  void OnDestroy() override { platform::Destroy(*other); }
};

using Journal = std::vector<std::string>;

TEST(ComponentLifecycle, RunsCallbacksInOrderAndDestroysAtTheEndOfTheFrame) {
  Journal journal;  // outlives the world, whose teardown still reports
  gptest::HeadlessWorld world;
  platform::GameObject& object = world.scene.CreateObject("thing");
  Recorder& recorder = object.AddComponent<Recorder>(journal);
  // Awake and OnEnable have run by the time AddComponent returns; Start waits for a frame.
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));

  world.Frames(2);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));

  // A Ref turns false once its target is destroyed, where the plain reference would dangle.
  const platform::Ref<Recorder> ref(recorder);
  world.scene.Destroy(object);
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  EXPECT_EQ(world.scene.FindObject("thing"), &object);
  world.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.scene.FindObject("thing"), nullptr);
  EXPECT_EQ(journal.back(), "r.OnDestroy");
  // OnDisable comes directly before OnDestroy, as the object was still active when it was
  // destroyed.
  EXPECT_EQ(journal[journal.size() - 2], "r.OnDisable");
  // Access through the dead Ref throws instead of touching the destroyed component.
  EXPECT_THROW(ref->setting = 1, platform::NullReferenceException);
}

TEST(ComponentLifecycle, AnObjectActivatedByAnEarlierUpdateStartsBeforeItsFirstUpdate) {
  Journal journal;  // outlives the world, whose teardown still reports
  gptest::HeadlessWorld world;
  // Created before the late object, so that its Update comes first in the frame.
  auto& activator = world.scene.CreateObject("activator").AddComponent<Activator>();
  platform::GameObject& late = world.scene.CreateObject("late");
  late.AddComponent<Recorder>(journal);
  late.SetActive(false);
  activator.target = &late;
  // Drops the Awake, OnEnable and OnDisable that the setup caused.
  journal.clear();

  world.Frames(2);
  // Two frames give one Update: the object is enabled during the first frame's updates, and its
  // own first Update falls in the second. Activating it again in that frame adds no second
  // OnEnable.
  EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update"}));
}

TEST(ComponentLifecycle, ADestroyIssuedInOnDestroyHappensInTheSameFrame) {
  gptest::HeadlessWorld world;
  platform::GameObject& first = world.scene.CreateObject("first");
  platform::GameObject& second = world.scene.CreateObject("second");
  platform::GameObject& third = world.scene.CreateObject("third");
  // Builds a chain: destroying the first object destroys the second from OnDestroy, and that one
  // destroys the third.
  first.AddComponent<TakesAlong>().other = &second;
  second.AddComponent<TakesAlong>().other = &third;
  const platform::Ref<platform::GameObject> secondRef(second);
  const platform::Ref<platform::GameObject> thirdRef(third);

  world.scene.Destroy(first);
  // A single frame must work through the whole chain, including destroys that are requested while
  // others are being carried out.
  world.Frames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(thirdRef);
  EXPECT_TRUE(world.scene.Objects().empty());
}

TEST(ComponentLifecycle, ConstructionScopeDefersAwakeUntilFieldsAreSet) {
  Journal journal;  // outlives the world, whose teardown still reports
  gptest::HeadlessWorld world;
  Recorder* recorder = nullptr;
  {
    // Holds back Awake for components added while it lives; they are woken when the block ends.
    // The recorder pointer is declared outside so that it can be checked afterwards.
    const platform::Scene::ConstructionScope building(world.scene);
    recorder = &world.scene.CreateObject("built").AddComponent<Recorder>(journal);
    recorder->setting = 7;
    EXPECT_TRUE(journal.empty());
  }
  // 7 shows that Awake ran after the assignment; 0 would mean before it, and -1 not at all.
  EXPECT_EQ(recorder->settingSeenInAwake, 7);
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
}

TEST(ComponentLifecycle, ActivationFollowsTheHierarchy) {
  Journal journal;  // outlives the world, whose teardown still reports
  gptest::HeadlessWorld world;
  platform::GameObject& parent = world.scene.CreateObject("parent");
  platform::GameObject& child = world.scene.CreateObject("child", &parent.GetTransform());
  child.AddComponent<Recorder>(journal, "child");
  journal.clear();

  parent.SetActive(false);
  // The child's own flag stays set; what changes is the state that it derives from its parent.
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  world.Frames(2);
  EXPECT_EQ(journal, (Journal{"child.OnDisable"})) << "no Start or Update while inactive";

  // The child is already inactive through its parent, so this adds no second OnDisable.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(journal.size(), 1u) << "the child itself is still inactive";
  child.SetActive(true);
  world.Frames(1);
  // Start appears only now because the child was deactivated before it had lived through a frame.
  EXPECT_EQ(journal, (Journal{"child.OnDisable", "child.OnEnable", "child.Start", "child.Update"}));

  // Moving under an inactive parent deactivates in the hierarchy as well.
  platform::GameObject& hidden = world.scene.CreateObject("hidden");
  hidden.SetActive(false);
  child.GetTransform().SetParent(&hidden.GetTransform());
  // Reparenting alone triggers OnDisable, though the child's own flag was not touched.
  EXPECT_EQ(journal.back(), "child.OnDisable");
}

TEST(ComponentLifecycle, DisabledComponentsAreNotUpdated) {
  gptest::HeadlessWorld world;
  Counter& counter = world.scene.CreateObject("c").AddComponent<Counter>();
  world.Frames(2);
  counter.SetEnabled(false);
  world.Frames(3);
  counter.SetEnabled(true);
  world.Frames(1);
  // Two frames before and one after; the three disabled frames add nothing.
  EXPECT_EQ(counter.updates, 3);
}

TEST(ComponentLifecycle, DestroyingAParentTakesItsChildrenAndSingleComponentsCanGo) {
  Journal journal;  // outlives the world, whose teardown still reports
  gptest::HeadlessWorld world;
  platform::GameObject& parent = world.scene.CreateObject("parent");
  platform::GameObject& child = world.scene.CreateObject("child", &parent.GetTransform());
  child.AddComponent<Recorder>(journal, "child");
  Counter& counter = parent.AddComponent<Counter>();
  const platform::Ref<platform::GameObject> childRef(child);

  // Given a component, Destroy removes just that one; its object and the child stay.
  world.scene.Destroy(counter);
  world.Frames(1);
  EXPECT_EQ(parent.GetComponent<Counter>(), nullptr);
  EXPECT_TRUE(childRef);

  world.scene.Destroy(parent);
  world.Frames(1);
  EXPECT_FALSE(childRef);
  // Destroying the parent runs the child's callbacks too, not merely its removal.
  EXPECT_EQ(journal.back(), "child.OnDestroy");
  EXPECT_TRUE(world.scene.Objects().empty());
}

TEST(ComponentLifecycle, TimedDestroyCountsScaledTime) {
  gptest::HeadlessWorld world;
  platform::GameObject& object = world.scene.CreateObject("ball");
  const platform::Ref<platform::GameObject> ref(object);
  // Due after 1.0 second of scaled time: 0.5 + 0.45 = 0.95 is still short, and 0.1 more makes
  // 1.05. The 5 seconds at scale 0 add nothing.
  world.scene.Destroy(object, 1.0f);
  world.Seconds(0.5);
  world.scene.Clock().SetTimeScale(0);
  world.Seconds(5);
  EXPECT_TRUE(ref) << "frozen game time does not count";
  world.scene.Clock().SetTimeScale(1);
  world.Seconds(0.45);
  EXPECT_TRUE(ref);
  world.Seconds(0.1);
  EXPECT_FALSE(ref);
}

TEST(ComponentLifecycle, AnExceptionEndsOnlyThatCallback) {
  gptest::HeadlessWorld world;
  const gptest::LogCapture log;
  world.scene.CreateObject("bad").AddComponent<Thrower>();
  Counter& counter = world.scene.CreateObject("good").AddComponent<Counter>();
  world.Frames(3);
  // The thrower was created first and failed in each frame, yet the other object got all three
  // updates.
  EXPECT_EQ(counter.updates, 3);
  // Once a frame: written once, then counted.
  platform::Log::FlushRepeats();
  // Three throws give two entries: the first in full, and the count of the other two, which the
  // flush brings out.
  ASSERT_EQ(log.Count(platform::LogType::Exception), 2);
  EXPECT_EQ(log.Entries().front().message, "InvalidOperationException: update failed");
  EXPECT_EQ(log.Entries().back().message, "InvalidOperationException: update failed (repeated 2 times)");
  // The trace starts in the throwing callback; with line tables it names this file, and a
  // build without them still names the function.
  const std::string& trace = log.Entries().front().stackTrace;
  // The innermost frame is the first line of the trace.
  const std::string first = trace.substr(0, trace.find('\n'));
  EXPECT_NE(first.find("Update"), std::string::npos) << trace;
  // A place is "(file:line)" at the end; a function's own name may hold brackets too.
  if (std::regex_search(first, std::regex(R"( \([^()]+:[0-9]+\)$)"))) {
    EXPECT_NE(first.find("ComponentLifecycleTest.cpp:"), std::string::npos) << trace;
  }
}

TEST(ComponentLifecycle, PauseAndQuitReachEveryComponent) {
  Journal journal;  // outlives the world, whose teardown still reports
  gptest::HeadlessWorld world;
  world.scene.CreateObject("a").AddComponent<Recorder>(journal);
  journal.clear();
  world.backend.SendPause(true);
  world.Frames(1);
  // The application is paused already, so this must not report a second Pause.
  world.loop.SetApplicationPaused(true);
  world.backend.SendPause(false);
  world.Frames(1);
  EXPECT_EQ(world.loop.Run(3), 3);
  // The pause is delivered before Start, and the paused frame still updates. After Resume come one
  // update from the single frame and three from Run(3), which ends with Quit.
  const Journal expected{"r.Pause",  "r.Start",  "r.Update", "r.Resume", "r.Update",
                         "r.Update", "r.Update", "r.Update", "r.Quit"};
  EXPECT_EQ(journal, expected);
}

TEST(ComponentLifecycle, FindsComponentsOnActiveObjectsOnly) {
  gptest::HeadlessWorld world;
  platform::GameObject& hidden = world.scene.CreateObject("hidden");
  Counter& hiddenCounter = hidden.AddComponent<Counter>();
  hidden.SetActive(false);
  // The only Counter so far sits on an inactive object, so the search finds nothing.
  EXPECT_EQ(world.scene.FindObjectOfType<Counter>(), nullptr);
  platform::GameObject& shown = world.scene.CreateObject("shown");
  Counter& shownCounter = shown.AddComponent<Counter>();
  EXPECT_EQ(world.scene.FindObjectOfType<Counter>(), &shownCounter);
  hidden.SetActive(true);
  // The hidden object's counter comes first: it was created first, though activated last.
  EXPECT_EQ(world.scene.FindObjectsOfType<Counter>(), (std::vector<Counter*>{&hiddenCounter, &shownCounter}));
  // The search includes the object itself, not just its children.
  EXPECT_EQ(hidden.GetComponentInChildren<Counter>(), &hiddenCounter);
}

}  // namespace
