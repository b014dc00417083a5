#include "platform/base/InlineAction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

using platform::InlineAction;

// Counts the instances of a callable alive, moved-from ones included.
struct Lives {
  std::shared_ptr<int> count = std::make_shared<int>(0);
  Lives() { ++*count; }
  Lives(const Lives& other) : count(other.count) { ++*count; }
  Lives(Lives&& other) noexcept : count(other.count) { ++*count; }
  Lives& operator=(const Lives&) = delete;
  ~Lives() { --*count; }
};

// A callable that counts its calls, with `Padding` bytes beside it: small ones sit inside the
// action, those past its capacity on the heap.
template <std::size_t Padding>
struct Counting {
  Lives lives;
  std::shared_ptr<int> calls = std::make_shared<int>(0);
  std::array<char, Padding> padding{};
  void operator()() const { ++*calls; }
};

template <class T>
class InlineActions : public ::testing::Test {};
using Sizes = ::testing::Types<Counting<8>, Counting<InlineAction::Capacity>>;
TYPED_TEST_SUITE(InlineActions, Sizes);

// Copies call the same shared state; a move leaves the source empty; every instance of the
// callable an action made ends with the action.
TYPED_TEST(InlineActions, CallCopyMoveAndEndTheirCallable) {
  const TypeParam callable;
  const std::shared_ptr<int> calls = callable.calls, live = callable.lives.count;
  {
    InlineAction action = callable;
    EXPECT_EQ(*live, 2);
    action();
    InlineAction copy = action;
    EXPECT_EQ(*live, 3);
    copy();
    InlineAction moved = std::move(copy);
    EXPECT_FALSE(copy);
    EXPECT_EQ(*live, 3);
    moved();
    EXPECT_EQ(*calls, 3);

    action = moved;
    EXPECT_EQ(*live, 3);
    action = std::move(moved);
    EXPECT_EQ(*live, 2);
    const InlineAction& self = action;
    action = self;
    action();
    EXPECT_EQ(*calls, 4);
    action = nullptr;
    EXPECT_FALSE(action);
    EXPECT_EQ(*live, 1);
    action = callable;
  }
  EXPECT_EQ(*live, 1);
}

TEST(InlineAction, FromNothingIsEmptyAndThrowsWhenCalled) {
  void (*const none)() = nullptr;
  for (const InlineAction& empty :
       {InlineAction(), InlineAction(nullptr), InlineAction(std::function<void()>()), InlineAction(none)}) {
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(), std::bad_function_call);
  }
  int calls = 0;
  const InlineAction wrapped = std::function<void()>([&calls] { ++calls; });
  wrapped();
  EXPECT_EQ(calls, 1);
}

}  // namespace
