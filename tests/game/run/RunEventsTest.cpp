/*
 * Checks how run events are handed out: in order of registration, past a listener that throws, and
 * no longer to one that has gone. The listeners write into one list owned by the fixture, so a
 * single comparison shows both who heard an event and in what order. A component drops out once
 * its object is destroyed, while a plain listener has to be taken off with Forget.
 */
#include "game/run/RunEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Texts = std::vector<std::string>;

// Writes down what it hears, under its name; a loud one throws at every dodge after noting it.
struct Ear : game::RunListener {
  Texts* heard = nullptr;
  std::string name;
  bool loud = false;

  void OnDodge(game::BallId, int score) override {
    heard->push_back(name + " dodge " + std::to_string(score));
    if (loud) throw std::runtime_error("too loud");
  }
  void OnStop(int score, bool continued) override {
    heard->push_back(name + " stop " + std::to_string(score) + (continued ? " continued" : ""));
  }
};

class EarComponent final : public platform::Component, public Ear {};

struct RunEventsTest : ::testing::Test {
  gptest::HeadlessWorld world;
  // Initialised from world, so it must stay declared after it.
  game::RunEvents& events = world.scene.System<game::RunEvents>();
  Texts heard;

  EarComponent& AddComponentEar(const std::string& name) {
    EarComponent& ear = world.scene.CreateObject(name).AddComponent<EarComponent>();
    ear.heard = &heard;
    ear.name = name;
    events.Listen(ear);
    return ear;
  }
};

TEST_F(RunEventsTest, EveryListenerHearsEachEventInTheOrderTheyBeganToListenEvenAfterOneThatThrows) {
  const gptest::LogCapture log;
  Ear plain;
  plain.heard = &heard;
  plain.name = "plain";
  // Throwing at the dodge does not cost this listener its place: it is still expected to hear the
  // stop, and first.
  AddComponentEar("first").loud = true;
  events.Listen(plain);
  AddComponentEar("last");
  events.OnDodge(game::BallId::Tomato, 4);
  events.OnStop(4, true);
  EXPECT_EQ(heard, (Texts{"first dodge 4", "plain dodge 4", "last dodge 4", "first stop 4 continued",
                          "plain stop 4 continued", "last stop 4 continued"}));
  EXPECT_TRUE(log.Contains("too loud"));
  // The plain listener dies with this test body, before the fixture's world does, so it is taken
  // off while it still exists.
  events.Forget(plain);
}

TEST_F(RunEventsTest, AComponentStopsHearingOnceDestroyedAndAnyOtherListenerOnceForgotten) {
  Ear plain;
  plain.heard = &heard;
  plain.name = "plain";
  events.Listen(plain);
  EarComponent& gone = AddComponentEar("gone");
  AddComponentEar("kept");
  platform::Destroy(gone.Owner());
  world.Frames(1);
  events.OnStop(1, false);
  events.Forget(plain);
  events.OnStop(2, false);
  EXPECT_EQ(heard, (Texts{"plain stop 1", "kept stop 1", "kept stop 2"}));
}

}  // namespace
