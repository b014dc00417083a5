/*
 * Checks that one pass over a scene gathers the references its components lack and reports them in
 * a single exception. Lamp declares its needs in CheckWiring, the fixture builds a scene that
 * meets them, and the tests then break references and compare the whole message, which Faults
 * turns into a string.
 */
#include "common/runtime/Wiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/runtime/Wired.h"
#include "platform/core/Component.h"
#include "tests/support/HeadlessWorld.h"

namespace {

// A component with one reference and a list of which it uses the first two.
class Lamp final : public platform::Component, public common::Wired {
 public:
  platform::Ref<platform::GameObject> Switch;
  std::vector<platform::Ref<platform::GameObject>> Bulbs;

  void CheckWiring(common::Wiring& wiring) const override {
    // The 2 is a minimum, not a limit: a list of one is reported at index 1, and elements past the
    // second must be set as well.
    wiring.Needs("Lamp.Switch", Switch).Needs("Lamp.Bulbs", Bulbs, 2);
  }
};

// What Check throws for the scene, or "" when it passes.
std::string Faults(const platform::Scene& scene) {
  try {
    common::Wiring::Check(scene);
    return "";
  } catch (const platform::NullReferenceException& error) {
    return error.what();
  }
}

struct WiringTest : ::testing::Test {
  gptest::HeadlessWorld world;
  // world has to be declared before these members, because their initializers create objects in
  // its scene.
  platform::GameObject& on = world.scene.CreateObject("On");
  platform::GameObject& bulb = world.scene.CreateObject("Bulb");
  Lamp& lamp = world.scene.CreateObject("Lamp").AddComponent<Lamp>();

  WiringTest() {
    lamp.Switch = on;
    lamp.Bulbs = {bulb, bulb};
  }
};

TEST_F(WiringTest, NamesEveryReferenceLeftUnsetOrTooFewInOneMessage) {
  EXPECT_EQ(Faults(world.scene), "");
  lamp.Bulbs = {bulb, bulb, nullptr};
  EXPECT_EQ(Faults(world.scene), "Lamp.Bulbs[2] is not set.") << "a list's further elements are needed too";

  lamp.Switch = nullptr;
  lamp.Bulbs = {bulb};
  EXPECT_EQ(Faults(world.scene), "Lamp.Switch is not set; Lamp.Bulbs[1] is not set.");
}

TEST_F(WiringTest, AsksComponentsOnInactiveObjectsAndCountsADestroyedTargetAsMissing) {
  Lamp& hidden = world.scene.CreateObject("Hidden").AddComponent<Lamp>();
  hidden.Owner().SetActive(false);
  hidden.Bulbs = {bulb, bulb};
  EXPECT_EQ(Faults(world.scene), "Lamp.Switch is not set.");
  hidden.Switch = on;
  platform::Destroy(on);
  world.Frames(1);
  // Both lamps pointed at the destroyed object, so the same text appears once per lamp; equal
  // faults are not merged.
  EXPECT_EQ(Faults(world.scene), "Lamp.Switch is not set; Lamp.Switch is not set.");
}

}  // namespace
