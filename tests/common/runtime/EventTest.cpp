/*
 * Checks the order in which Event calls its handlers and what happens when the list changes, also
 * from inside a handler.
 */
#include "common/runtime/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Event, StartsWithOneEmptyHandlerAndRaisesInOrder) {
  common::Event event;
  EXPECT_EQ(event.HandlerCount(), 1u);
  event.Raise();

  std::vector<std::string> heard;
  const int first = event.Subscribe([&] { heard.push_back("first"); });
  event.Subscribe([&] { heard.push_back("second"); });
  event.Raise();
  event.Unsubscribe(first);
  // An id that was never handed out is ignored.
  event.Unsubscribe(12345);
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
}

TEST(Event, AHandlerChangingTheListTakesEffectFromTheNextRaise) {
  common::Event event;
  int late = 0;
  int once = 0;
  int subscription = 0;
  subscription = event.Subscribe([&] {
    ++once;
    // Captured by reference, because the id is known only after Subscribe has returned.
    event.Unsubscribe(subscription);
    event.Subscribe([&] { ++late; });
  });
  event.Raise();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(late, 0);
  event.Raise();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(late, 1);
}

}  // namespace
