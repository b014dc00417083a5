#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace platform;

// Writes down the names of the objects whose colliders touched its own object's.
struct TriggerLog : Component {
  std::vector<std::string> touched;
  void OnTriggerEnter2D(Collider2D& other) override { touched.push_back(other.Owner().Name()); }
};

// Frames of exactly one physics step each.
struct PhysicsFixture : ::testing::Test {
  gptest::HeadlessWorld world;
  PhysicsFixture() { world.backend.SetFrameSeconds(GameClock::FixedDeltaTime); }

  GameObject& Ball(const char* name, Vector3 at, Vector2 velocity) {
    GameObject& ball = world.scene.CreateObject(name);
    ball.GetTransform().SetPosition(at);
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetVelocity(velocity);
    ball.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    ball.AddComponent<TriggerLog>();
    return ball;
  }

  GameObject& Area(const char* name, Vector3 at) {
    GameObject& area = world.scene.CreateObject(name);
    area.GetTransform().SetPosition(at);
    area.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    area.AddComponent<TriggerLog>();
    return area;
  }

  static std::vector<std::string>& Log(GameObject& object) { return object.GetComponent<TriggerLog>()->touched; }
};

TEST_F(PhysicsFixture, AForceActsDuringOneStepOnly) {
  GameObject& object = world.scene.CreateObject("Body");
  auto& body = object.AddComponent<Rigidbody2D>();
  object.AddComponent<CircleCollider2D>().SetRadius(0.5f);
  body.SetMass(2);
  body.SetGravityScale(0);
  body.SetAngularDrag(0);
  body.AddForce({2000, 100});
  body.AddTorque(5);

  world.Frames(1);
  EXPECT_NEAR(body.Velocity().x, 2000 / 2.0 * 0.02, 1e-3);
  EXPECT_NEAR(body.Velocity().y, 100 / 2.0 * 0.02, 1e-4);
  EXPECT_NEAR(object.GetTransform().Position().x, 20 * 0.02, 1e-4);
  // A disc of mass 2 and radius 0.5 has the inertia 0.25.
  const float spin = 5 * 0.02f / 0.25f * 180 / std::numbers::pi_v<float>;
  EXPECT_NEAR(body.AngularVelocity(), spin, 1e-3);

  world.Frames(3);
  EXPECT_NEAR(body.Velocity().x, 20, 1e-3);
  EXPECT_NEAR(body.AngularVelocity(), spin, 1e-3);
  EXPECT_NEAR(object.GetTransform().Position().x, 20 * 0.02 * 4, 1e-3);

  body.AddForce({0, 10}, ForceMode2D::Impulse);
  EXPECT_NEAR(body.Velocity().y, 1 + 10 / 2.0, 1e-4);
}

TEST_F(PhysicsFixture, GravityAndDragFollowTheBodySettings) {
  GameObject& object = world.scene.CreateObject("Falling");
  auto& body = object.AddComponent<Rigidbody2D>();
  body.SetGravityScale(2);
  world.Frames(10);
  EXPECT_NEAR(body.Velocity().y, -9.81 * 2 * 0.2, 1e-3);
  EXPECT_THROW(body.SetMass(0), ArgumentOutOfRangeException);
}

TEST_F(PhysicsFixture, TriggersReachBothObjectsOnLayersThatTouch) {
  PhysicsLayers& layers = world.scene.System<PhysicsLayers>();
  layers.SetName(8, "CollisionR");
  layers.SetName(9, "CollisionL");
  layers.SetName(10, "Panda");
  layers.SetCollision(layers.NameToLayer("CollisionL"), 10, false);
  layers.SetCollision(8, 9, false);
  GameObject& panda = Area("Panda", {0, 0, 0});
  panda.SetLayer(10);
  GameObject& fromRight = Ball("FromRight", {3, 0.2f, 0}, {-30, 0});
  GameObject& fromLeft = Ball("FromLeft", {-3, -0.2f, 0}, {30, 0});
  // Put on their layers after they joined the world, as a launched object is.
  world.Frames(1);
  fromRight.SetLayer(layers.NameToLayer("CollisionR"));
  fromLeft.SetLayer(layers.NameToLayer("CollisionL"));

  world.Frames(8);
  EXPECT_EQ(Log(panda), std::vector<std::string>{"FromRight"});
  EXPECT_EQ(Log(fromRight), std::vector<std::string>{"Panda"});
  EXPECT_TRUE(Log(fromLeft).empty());
  EXPECT_EQ(layers.NameToLayer("Nothing"), -1);
}

TEST_F(PhysicsFixture, ATriggerReportsASolidColliderAndTwoSolidsReportNothing) {
  GameObject& wall = Area("Wall", {0, 0, 0});
  wall.GetComponent<Collider2D>()->SetIsTrigger(false);
  GameObject& trigger = Ball("Trigger", {2, 0, 0}, {-30, 0});
  GameObject& otherWall = Area("Other wall", {0, 10, 0});
  otherWall.GetComponent<Collider2D>()->SetIsTrigger(false);
  GameObject& solid = Ball("Solid", {2, 10, 0}, {-30, 0});
  solid.GetComponent<Collider2D>()->SetIsTrigger(false);

  world.Frames(8);
  EXPECT_EQ(Log(wall), std::vector<std::string>{"Trigger"});
  EXPECT_EQ(Log(trigger), std::vector<std::string>{"Wall"});
  EXPECT_TRUE(Log(otherWall).empty());
  EXPECT_TRUE(Log(solid).empty());
}

TEST_F(PhysicsFixture, DisabledDestroyedAndUiCollidersTouchNothing) {
  GameObject& disabled = Area("Disabled", {0, 0, 0});
  disabled.GetComponent<Collider2D>()->SetEnabled(false);
  GameObject& destroyed = Area("Destroyed", {0, 0, 0});
  Destroy(*destroyed.GetComponent<Collider2D>());
  GameObject& ui = world.scene.CreateObject("UI");
  ui.AddComponent<UIRoot>();
  GameObject& button = Area("Button", {0, 0, 0});
  button.GetTransform().SetParent(&ui.GetTransform());
  GameObject& ball = Ball("Ball", {2, 0, 0}, {-30, 0});

  world.Frames(8);
  EXPECT_TRUE(Log(ball).empty());
  EXPECT_TRUE(Log(disabled).empty());
  EXPECT_TRUE(Log(button).empty());

  // Enabled again, the area takes part from the next step on; so does the button moved out of the UI.
  disabled.GetComponent<Collider2D>()->SetEnabled(true);
  button.GetTransform().SetParent(nullptr);
  ball.GetTransform().SetPosition({2, 0, 0});
  world.Frames(8);
  EXPECT_EQ(Log(disabled), std::vector<std::string>{"Ball"});
  EXPECT_EQ(Log(button), std::vector<std::string>{"Ball"});
}

// A template is built inside a construction scope, where its colliders are shaped before they
// are awake. One switched off there as well stays out of the world, and destroying it is safe.
TEST_F(PhysicsFixture, AColliderSwitchedOffWhileItsObjectIsBuiltStaysOut) {
  GameObject* disabled = nullptr;
  GameObject* inactive = nullptr;
  {
    const Scene::ConstructionScope building(world.scene);
    disabled = &Area("Disabled", {0, 0, 0});
    disabled->GetComponent<Collider2D>()->SetEnabled(false);
    inactive = &Area("Inactive", {0, 0, 0});
    inactive->SetActive(false);
  }
  GameObject& ball = Ball("Ball", {2, 0, 0}, {-30, 0});
  world.Frames(8);
  EXPECT_TRUE(Log(ball).empty());

  Destroy(*disabled);
  Destroy(*inactive);
  world.Frames(2);
  EXPECT_TRUE(Log(ball).empty());
}

// Takes its own object's collider out of the world when it touches anything.
struct RemoveOwnCollider : Component {
  void OnTriggerEnter2D(Collider2D&) override { Owner().GetComponent<Collider2D>()->SetEnabled(false); }
};

TEST_F(PhysicsFixture, AColliderTakenOutDuringDeliveryIsNotReportedToTheOtherSide) {
  GameObject& area = Area("Area", {0, 0, 0});
  GameObject& ball = Ball("Ball", {2, 0, 0}, {-30, 0});
  area.AddComponent<RemoveOwnCollider>();
  ball.AddComponent<RemoveOwnCollider>();
  world.Frames(8);
  // Whichever side hears first leaves, so the other never hears.
  EXPECT_EQ(Log(ball).size() + Log(area).size(), 1u);
}

// Areas that grow and shrink with their objects, as the panda's head does with its breath:
// they reach what they cover now, and a touch that lasts through the change is one touch.
TEST_F(PhysicsFixture, ScaledAreasReachWhatTheyNowCoverAndKeepTheirContacts) {
  GameObject& area = Area("Area", {0, 0, 0});
  GameObject& ball = Ball("Ball", {1.6f, 0, 0}, {0, 0});
  world.Frames(2);
  ASSERT_TRUE(Log(area).empty());

  // 1.5 wide on either side now, the ball's edge 1.1 from the centre.
  area.GetTransform().SetLocalScale({3, 1, 1});
  world.Frames(1);
  EXPECT_EQ(Log(area), std::vector<std::string>{"Ball"});
  for (int frame = 0; frame < 10; ++frame) {
    area.GetTransform().SetLocalScale({frame % 2 ? 3.0f : 3.2f, 1, 1});
    ball.GetTransform().SetLocalScale({frame % 2 ? 1.0f : 1.2f, 1.2f, 1});
    world.Frames(1);
  }
  EXPECT_EQ(Log(area), std::vector<std::string>{"Ball"});
  EXPECT_EQ(Log(ball), std::vector<std::string>{"Area"});

  // Shrunk apart and grown back together: a new touch.
  area.GetTransform().SetLocalScale({1, 1, 1});
  ball.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  world.Frames(1);
  area.GetTransform().SetLocalScale({3, 1, 1});
  world.Frames(1);
  EXPECT_EQ(Log(area), (std::vector<std::string>{"Ball", "Ball"}));
}

TEST_F(PhysicsFixture, MovingATransformMovesItsBody) {
  GameObject& parent = world.scene.CreateObject("Stage");
  GameObject& ball = Ball("Ball", {0, 0, 0}, {0, 0});
  ball.GetTransform().SetParent(&parent.GetTransform());
  GameObject& area = Area("Area", {0, -15, 0});
  world.Frames(1);
  EXPECT_TRUE(Log(area).empty());
  parent.GetTransform().SetPosition({0, -15, 0});
  world.Frames(1);
  EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->Position().y, -15, 1e-5);
  EXPECT_EQ(Log(area), std::vector<std::string>{"Ball"});
}

TEST(Colliders, BoundsAndPointTestsFollowTheTransform) {
  gptest::HeadlessWorld world;
  GameObject& box = world.scene.CreateObject("Box");
  box.GetTransform().SetPosition({10, 5, 0});
  box.GetTransform().SetLocalScale({2, 1, 1});
  box.GetTransform().SetLocalEulerAngles({0, 0, 90});
  auto& boxCollider = box.AddComponent<BoxCollider2D>();
  boxCollider.SetSize({3, 1});
  boxCollider.SetOffset({1, 0});
  // Scaled to 6 x 1 around a centre 2 units along x, then turned a quarter: 1 x 6 at (10, 7).
  const Bounds bounds = boxCollider.GetBounds();
  EXPECT_NEAR(bounds.center.x, 10, 1e-4);
  EXPECT_NEAR(bounds.center.y, 7, 1e-4);
  EXPECT_NEAR(bounds.size.x, 1, 1e-4);
  EXPECT_NEAR(bounds.size.y, 6, 1e-4);
  EXPECT_TRUE(boxCollider.OverlapPoint({10.4f, 9.9f}));
  EXPECT_FALSE(boxCollider.OverlapPoint({11, 7}));

  GameObject& disc = world.scene.CreateObject("Disc");
  disc.GetTransform().SetLocalScale({1, -3, 1});
  auto& circle = disc.AddComponent<CircleCollider2D>();
  circle.SetRadius(0.5f);
  EXPECT_NEAR(circle.GetBounds().size.x, 3, 1e-5);
  EXPECT_TRUE(circle.OverlapPoint({1.4f, 0.5f}));
  EXPECT_FALSE(circle.OverlapPoint({1.1f, 1.1f}));

  GameObject& cube = world.scene.CreateObject("Cube");
  cube.GetTransform().SetPosition({1, 2, 3});
  auto& box3 = cube.AddComponent<BoxCollider>();
  box3.SetSize({2, 4, 6});
  EXPECT_TRUE(box3.GetBounds().Contains({1.9f, 3.9f, 0.1f}));
  EXPECT_FALSE(box3.GetBounds().Contains({1, 2, -0.1f}));
}

}  // namespace
