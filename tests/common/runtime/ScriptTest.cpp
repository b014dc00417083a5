/*
 * Checks how scripts get their ids and how they find one another: on the same object, by a search
 * of the scene, and by a search whose answer is kept. The kept answers need the most care. They
 * belong to a scene, so a world built inside a test starts without them. FindSingle keeps even an
 * empty answer, while Instance goes on searching until it has found something and then holds on to
 * it, destroyed or not.
 */
#include "common/runtime/Script.h"

#include <gtest/gtest.h>

#include "common/runtime/SingleScript.h"
#include "platform/core/Scene.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class Widget : public common::Script {};
class Gadget : public common::Script {};
class Radio : public common::SingleScript<Radio> {};

TEST(Script, IdsStartAt55556AndFollowConstructionOrder) {
  // The exact numbers need a process in which no earlier test has created a script; where the
  // helper returns false the body is skipped.
  if (!gptest::InAFreshProcess()) return;
  gptest::HeadlessWorld world;
  const Widget& first = world.scene.CreateObject("a").AddComponent<Widget>();
  const Gadget& second = world.scene.CreateObject("b").AddComponent<Gadget>();
  const Widget& third = world.scene.CreateObject("c").AddComponent<Widget>();
  EXPECT_EQ(first.Id, 55556);
  EXPECT_EQ(second.Id, 55557);
  EXPECT_EQ(third.Id, 55558);
}

TEST(Script, GetAndRequireFindOnTheSameObject) {
  gptest::HeadlessWorld world;
  platform::GameObject& object = world.scene.CreateObject("a");
  const Widget& widget = object.AddComponent<Widget>();
  const Gadget& gadget = object.AddComponent<Gadget>();
  EXPECT_EQ(widget.Get<Gadget>(), &gadget);
  EXPECT_EQ(gadget.Get<Radio>(), nullptr);
  EXPECT_EQ(&widget.Require<Gadget>("gadget"), &gadget);
  try {
    gadget.Require<Radio>("radio");
    FAIL() << "a missing component throws";
  } catch (const platform::NullReferenceException& error) {
    EXPECT_STREQ(error.what(), "a has no radio.");
  }
}

TEST(Script, FindSingleKeepsItsFirstAnswerForever) {
  gptest::HeadlessWorld world;
  EXPECT_FALSE(common::Script::FindSingle<Widget>(world.scene));
  world.scene.CreateObject("a").AddComponent<Widget>();
  // The empty answer given before the component existed is already kept, so FindSingle misses the
  // new Widget, while Find searches again and sees it.
  EXPECT_FALSE(common::Script::FindSingle<Widget>(world.scene)) << "nothing stays nothing";
  EXPECT_NE(common::Script::Find<Widget>(world.scene), nullptr) << "Find is not cached";

  Gadget& gadget = world.scene.CreateObject("b").AddComponent<Gadget>();
  const platform::Ref<Gadget> found = common::Script::FindSingle<Gadget>(world.scene);
  EXPECT_EQ(found.Get(), &gadget);
  world.scene.Destroy(gadget.Owner());
  world.Frames(1);
  const platform::Ref<Gadget> again = common::Script::FindSingle<Gadget>(world.scene);
  // Equality still matches the reference kept earlier, whereas the boolean test asks whether the
  // target is alive, so the two can be equal and yet false.
  EXPECT_TRUE(again == found) << "the cached, now destroyed component";
  EXPECT_FALSE(again);
  // One entry for Widget, kept as nothing, and one for Gadget, kept as destroyed, make 2.
  EXPECT_EQ(common::Script::ScriptCache(world.scene).size(), 2u);
}

TEST(Script, WhatFindSingleAndInstanceKeepBelongsToTheirScene) {
  gptest::HeadlessWorld first;
  EXPECT_FALSE(common::Script::FindSingle<Widget>(first.scene));
  first.scene.CreateObject("radio").AddComponent<Radio>();
  EXPECT_TRUE(Radio::Instance(first.scene));
  gptest::HeadlessWorld second;
  const Widget& widget = second.scene.CreateObject("a").AddComponent<Widget>();
  const Radio& radio = second.scene.CreateObject("radio").AddComponent<Radio>();
  EXPECT_EQ(common::Script::FindSingle<Widget>(second.scene).Get(), &widget);
  EXPECT_EQ(Radio::Instance(second.scene).Get(), &radio);
  EXPECT_FALSE(common::Script::FindSingle<Widget>(first.scene)) << "the first scene keeps what it found";
}

TEST(SingleScript, InstanceSearchesUntilFoundThenKeepsIt) {
  gptest::HeadlessWorld world;
  EXPECT_FALSE(Radio::Instance(world.scene));
  Radio& radio = world.scene.CreateObject("radio").AddComponent<Radio>();
  EXPECT_EQ(Radio::Instance(world.scene).Get(), &radio) << "searched again";
  world.scene.Destroy(radio.Owner());
  world.Frames(1);
  world.scene.CreateObject("other radio").AddComponent<Radio>();
  EXPECT_FALSE(Radio::Instance(world.scene)) << "still the first one, destroyed";
  // Going through a reference to a destroyed component throws instead of reading a dead object.
  EXPECT_THROW(Radio::Instance(world.scene)->Id, platform::NullReferenceException);
}

}  // namespace
