/*
 * Drives animators and particle systems frame by frame in a headless world and compares the
 * outcome with values worked out by hand. Clips hold curves addressed by a path below the animated
 * object, an animator plays one of them as its current state, and the result is read back from
 * transforms and colours. Frames last 1/60 s, so the frame counts in the tests are times: 15
 * frames are 0.25 s. Scenes marked as not drawn are tested as well, where purely visual work is
 * skipped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Sprite.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace platform;

// At time t the object itself is turned by 30*t/length degrees, while its child Leaf is at x =
// 10*t/length with an alpha of 1-t/length. The last track names an object that no test creates, so
// each use of this clip also checks that a path leading nowhere is tolerated.
AnimationClip Sway(const char* name, float length, bool loop = false) {
  AnimationClip clip(name, length, loop);
  clip.AddTrack("", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, length, 30));
  clip.AddTrack("Leaf", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, length, 10));
  clip.AddTrack("Leaf", AnimatedProperty::ColorA, AnimationCurve::Linear(0, 1, length, 0));
  clip.AddTrack("Missing/Child", AnimatedProperty::ScaleX, AnimationCurve::Constant(3));
  return clip;
}

// A branch with one leaf below it, matching the paths in Sway. The order of the members matters:
// the leaf needs the branch as its parent, and both need the world.
struct AnimatorFixture : ::testing::Test {
  gptest::HeadlessWorld world;
  GameObject& branch = world.scene.CreateObject("Branch");
  GameObject& leaf = world.scene.CreateObject("Leaf", &branch.GetTransform());
  Animator& animator = branch.AddComponent<Animator>();
  AnimatorFixture() {
    leaf.AddComponent<SpriteRenderer>();
    // Half a second, so the clip runs for 30 frames.
    animator.AddClip(Sway("Left", 0.5f));
    animator.AddClip(AnimationClip("Stand", 1));
    world.Frames(1);
  }
  float Angle() const { return branch.GetTransform().LocalEulerAngles().z; }
  float LeafX() const { return leaf.GetTransform().LocalPosition().x; }
};

TEST_F(AnimatorFixture, PlaysAStateByNameInGameTimeAndHoldsItsEnd) {
  animator.Play("Left");
  EXPECT_EQ(animator.CurrentState(), "Left");
  EXPECT_NEAR(Angle(), 0, 1e-3);
  // 0.25 s is half of the clip: half of 30 degrees, half of 10 units and half of the fade.
  world.Frames(15);
  EXPECT_NEAR(Angle(), 15, 1e-2);
  EXPECT_NEAR(LeafX(), 5, 1e-2);
  EXPECT_NEAR(leaf.GetComponent<SpriteRenderer>()->GetColor().a, 0.5f, 1e-2);
  EXPECT_TRUE(animator.IsPlaying());

  // With a time scale of 0 frames still run but game time stands still, so the pose must not
  // change.
  world.scene.Clock().SetTimeScale(0);
  world.Frames(30);
  EXPECT_NEAR(Angle(), 15, 1e-2);
  world.scene.Clock().SetTimeScale(1);
  // The 15 frames from before plus these 30 make 0.75 s, beyond the clip's 0.5 s. The pose stays
  // at the last value and does not jump back.
  world.Frames(30);
  EXPECT_NEAR(Angle(), 30, 1e-3);
  EXPECT_FALSE(animator.IsPlaying());

  // Playing again starts over.
  animator.Play("Left");
  // No frame has run since Play, so Play itself must have applied the starting pose; the branch
  // stood at 30 degrees before.
  EXPECT_NEAR(Angle(), 0, 1e-3);
}

TEST_F(AnimatorFixture, LoopingClipsWrapAndUnknownStatesAreLogged) {
  animator.AddClip(Sway("Loop", 1, true));
  animator.Play("Loop");
  // 1.5 s in a looping clip of 1 s is the position 0.5 s, where the leaf is halfway at x = 5.
  world.Frames(90);
  EXPECT_NEAR(LeafX(), 5, 1e-2);
  EXPECT_TRUE(animator.IsPlaying());

  gptest::LogCapture log;
  // An unknown name must leave the running state alone; it is only logged.
  animator.Play("Nope");
  EXPECT_TRUE(log.Contains("no state named Nope"));
  EXPECT_EQ(animator.CurrentState(), "Loop");
  ASSERT_NE(animator.FindClip("Left"), nullptr);
  EXPECT_EQ(animator.FindClip("Left")->Length(), 0.5f);
}

// The objects of the tracks are found by their paths once and then kept, so the cases around
// that matter: another state with other tracks, an object that comes later, one that is replaced.
TEST_F(AnimatorFixture, EachStateMovesTheObjectsItsTracksNameAsTheyAreNow) {
  // No Twig exists yet, so two of these tracks have nothing to move when the state starts.
  AnimationClip lift("Lift", 1);
  lift.AddTrack("Twig", AnimatedProperty::PositionY, AnimationCurve::Constant(4));
  lift.AddTrack("Leaf", AnimatedProperty::ScaleY, AnimationCurve::Constant(2));
  lift.AddTrack("Twig", AnimatedProperty::ColorA, AnimationCurve::Constant(0.5f));
  animator.AddClip(lift);
  animator.Play("Left");
  world.Frames(15);
  animator.Play("Lift");
  EXPECT_EQ(leaf.GetTransform().LocalScale().y, 2);
  // Lift has no track for the leaf's x, so it stays where Left had brought it after 15 of 30
  // frames.
  EXPECT_NEAR(LeafX(), 5, 1e-2) << "the other state's tracks no longer play";

  // A twig that grows later (and its sprite later still), and a leaf that falls and grows
  // again, are animated from then on.
  GameObject& twig = world.scene.CreateObject("Twig", &branch.GetTransform());
  // The frame lets the destruction take effect before another object takes over the name. From
  // then on the fixture's leaf is gone, and the checks must use newLeaf.
  Destroy(leaf);
  world.Frames(1);
  GameObject& newLeaf = world.scene.CreateObject("Leaf", &branch.GetTransform());
  const auto& twigSprite = twig.AddComponent<SpriteRenderer>();
  world.Frames(1);
  EXPECT_EQ(twig.GetTransform().LocalPosition().y, 4);
  EXPECT_EQ(twigSprite.GetColor().a, 0.5f);
  EXPECT_EQ(newLeaf.GetTransform().LocalScale().y, 2);
  // The colour track's target is replaced as well: first the renderer goes, then a frame is
  // sampled with nothing to colour, then a widget takes its place.
  Destroy(*twig.GetComponent<SpriteRenderer>());
  world.Frames(1);
  const auto& twigWidget = twig.AddComponent<Sprite>();
  world.Frames(1);
  EXPECT_EQ(twigWidget.GetColor().a, 0.5f);
}

// Where nothing draws, what only shows is left out, and what the game may read still moves.
TEST_F(AnimatorFixture, InASceneNothingDrawsSetsNoColourAndAnimatorsThatOnlyShowSetNothing) {
  world.scene.SetDrawn(false);
  // A second tree of the same shape, as paths are resolved from the object that carries the
  // animator.
  GameObject& bough = world.scene.CreateObject("Bough");
  world.scene.CreateObject("Leaf", &bough.GetTransform()).AddComponent<SpriteRenderer>();
  Animator& looks = bough.AddComponent<Animator>();
  looks.SetOnlyShows(true);
  looks.AddClip(Sway("Left", 0.5f));
  world.Frames(1);

  animator.Play("Left");
  looks.Play("Left");
  world.Frames(15);
  EXPECT_NEAR(Angle(), 15, 1e-2);
  EXPECT_NEAR(LeafX(), 5, 1e-2);
  // The fade would have brought the alpha to 0.5 by now; 1 shows that it was never written.
  EXPECT_EQ(leaf.GetComponent<SpriteRenderer>()->GetColor().a, 1);
  EXPECT_EQ(bough.GetTransform().LocalEulerAngles().z, 0);
  EXPECT_EQ(looks.CurrentState(), "Left");
  // Time goes on even for an animator that sets nothing: 15/60 = 0.25 s. Code that asks for the
  // state gets the same answer whether or not the scene is drawn.
  EXPECT_NEAR(looks.StateTime(), 0.25f, 1e-4);
}

// A colour track sets the colour of whatever the object shows: a sprite in the world or a widget.
TEST(AnimationClip, ColourTracksReachSpriteRenderersAndWidgets) {
  gptest::HeadlessWorld world;
  GameObject& object = world.scene.CreateObject("Object");
  AnimationClip clip("Tint", 1);
  clip.AddTrack("World", AnimatedProperty::ColorR, AnimationCurve::Constant(0.25f));
  clip.AddTrack("Widget", AnimatedProperty::ColorG, AnimationCurve::Constant(0.5f));
  // Bare has neither a renderer nor a widget, so sampling must pass over this track without
  // failing.
  clip.AddTrack("Bare", AnimatedProperty::ColorB, AnimationCurve::Constant(0));
  auto& sprite = world.scene.CreateObject("World", &object.GetTransform()).AddComponent<SpriteRenderer>();
  auto& widget = world.scene.CreateObject("Widget", &object.GetTransform()).AddComponent<Sprite>();
  world.scene.CreateObject("Bare", &object.GetTransform());

  std::vector<TrackTarget> targets;
  clip.Sample(object, 0.5f, targets);
  // Each track writes one channel; the other three keep their initial 1.
  EXPECT_EQ(sprite.GetColor(), (Color{0.25f, 1, 1, 1}));
  EXPECT_EQ(widget.GetColor(), (Color{1, 0.5f, 1, 1}));
}

TEST(ParticleSystem, EmitsForItsDurationAndParticlesLiveTheirLifetime) {
  gptest::HeadlessWorld world;
  GameObject& wind = world.scene.CreateObject("Wind");
  wind.GetTransform().SetPosition({-10, 0, 0});
  auto& particles = wind.AddComponent<ParticleSystem>();
  ParticleSettings settings;
  // Equal minimum and maximum values below take the chance out of speed and lifetime, so positions
  // and counts can be predicted. Only the place of birth within the area stays random.
  settings.Duration = 0.5f;
  settings.Rate = 60;
  settings.Burst = 3;
  settings.AreaSize = {0, 8};
  settings.VelocityMin = settings.VelocityMax = {20, 0};
  settings.LifetimeMin = settings.LifetimeMax = 1;
  particles.SetSettings(settings);
  world.Frames(1);
  EXPECT_FALSE(particles.IsPlaying());

  particles.Play();
  // The burst is born inside Play, before any frame has run.
  EXPECT_EQ(particles.Particles().size(), 3u);
  world.Frames(30);
  // 60 per second for 0.5 s makes 30, on top of the burst of 3. The tolerance allows for one
  // particle more or less at the edges of the emission.
  EXPECT_NEAR(static_cast<float>(particles.Particles().size()), 3 + 30, 1.5f);
  const ParticleSystem::Particle& first = particles.Particles().front();
  EXPECT_NEAR(first.position.x, -10 + 20 * 0.5f, 1e-3);
  // The area is 8 high and centred on the object, so births lie within 4 above or below it.
  EXPECT_LE(std::abs(first.position.y), 4);
  // The test sets no colours, so the expected alpha rests on the defaults of ParticleSettings.
  EXPECT_NEAR(particles.ColorOf(first).a, 0.4f, 1e-2);

  // Now 61 frames have passed, a little over 1 s. The burst has outlived its lifetime and emission
  // ended at 0.5 s, so the number can only have fallen.
  world.Frames(31);
  EXPECT_LT(particles.Particles().size(), 33u);
  // The last particles are born by 0.5 s and live for 1 s, so after 91 frames, about 1.52 s, none
  // is left.
  world.Frames(30);
  EXPECT_FALSE(particles.IsPlaying());
}

TEST(ParticleSystem, NoParticleIsBornInASceneNothingDraws) {
  gptest::HeadlessWorld world;
  world.scene.SetDrawn(false);
  auto& particles = world.scene.CreateObject("Wind").AddComponent<ParticleSystem>();
  ParticleSettings settings;
  // In a drawn scene this burst would show up as soon as Play is called.
  settings.Burst = 3;
  particles.SetSettings(settings);
  world.Frames(1);
  particles.Play();
  world.Frames(10);
  EXPECT_TRUE(particles.Particles().empty());
}

TEST(ParticleSystem, PlayingStartsTheSystemsBelowAndSpinningOnesTurnInsteadOfFollowingTheirMotion) {
  gptest::HeadlessWorld world;
  GameObject& gust = world.scene.CreateObject("Gust");
  auto& streaks = gust.AddComponent<ParticleSystem>();
  ParticleSettings settings;
  settings.Burst = 2;
  // Without a steady rate only the burst counts, which keeps the numbers below exact.
  settings.Rate = 0;
  settings.VelocityMin = settings.VelocityMax = {0, 5};
  streaks.SetSettings(settings);
  GameObject& leaves = world.scene.CreateObject("Leaves", &gust.GetTransform());
  auto& leafSystem = leaves.AddComponent<ParticleSystem>();
  // Set after the streaks got their settings: only the leaves are meant to spin.
  settings.Spin = 90;
  leafSystem.SetSettings(settings);
  world.Frames(1);

  streaks.Play();
  ASSERT_EQ(leafSystem.Particles().size(), 2u) << "the leaves come with the streaks";
  EXPECT_NEAR(streaks.AngleOf(streaks.Particles().front()), 90, 1e-3) << "along the motion, straight up";
  // A copy, not a reference: the angle and spin at birth are needed after the particle has moved
  // on.
  const ParticleSystem::Particle leaf = leafSystem.Particles().front();
  EXPECT_LE(std::abs(leaf.spin), 90);
  world.Frames(30);
  // 30 frames are 0.5 s, so the particle has turned by half of its spin per second. The motion,
  // still straight up, plays no part in its angle.
  EXPECT_NEAR(leafSystem.AngleOf(leafSystem.Particles().front()), leaf.angle + leaf.spin * 0.5f, 1e-2);
  leafSystem.Play();
  EXPECT_EQ(streaks.Particles().size(), 2u) << "a system below does not start the one above";
}

}  // namespace
