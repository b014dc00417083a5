/*
 * Checks that Ref compares targets by identity, which outlasts the target itself. One test
 * destroys two objects, then makes a third to show that a reused slot doesn't revive an old
 * reference.
 */
#include "platform/base/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Object;
using platform::Ref;

TEST(Ref, EqualWhenNamingTheSameTargetAliveOrNot) {
  auto first = std::make_unique<Object>();
  auto second = std::make_unique<Object>();
  const Ref<Object> toFirst(*first);
  const Ref<Object> toSecond(*second);
  EXPECT_EQ(toFirst, Ref<Object>(*first));
  EXPECT_NE(toFirst, toSecond);

  first.reset();
  second.reset();
  ASSERT_FALSE(toFirst);
  ASSERT_FALSE(toSecond);
  EXPECT_NE(toFirst, toSecond) << "two destroyed targets are still two";
  EXPECT_TRUE(toFirst.IsSet());
  EXPECT_NE(toFirst, Ref<Object>()) << "a destroyed target is not no target";
  EXPECT_EQ(Ref<Object>(), Ref<Object>(nullptr));

  // A new object may take the slot of a destroyed one, but not its identity.
  const auto successor = std::make_unique<Object>();
  const Ref<Object> toSuccessor(*successor);
  EXPECT_NE(toSuccessor, toFirst);
  EXPECT_NE(toSuccessor, toSecond);
  // Compared with nullptr a dead reference counts as null, though it differs from an empty Ref
  // above.
  EXPECT_EQ(toFirst, nullptr);
  EXPECT_EQ(toSuccessor, successor.get());
}

}  // namespace
