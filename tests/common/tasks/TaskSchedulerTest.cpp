/*
 * Checks a scheduler, one per scene, that runs work after a delay of game time under an id by
 * which it can be killed. Without a delay the work runs inside CreateTask; otherwise it waits in a
 * record until the scene's frames have used up the delay, and then the action runs, followed by
 * its callback. The tests step a world and compare what the work has noted with what is still
 * pending. The harder cases are actions that kill or schedule under their own id, actions that
 * throw, and the lifetime of what a task captured.
 */
#include "common/tasks/TaskScheduler.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/runtime/CRandom.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using common::TaskScheduler;

class TaskSchedulerTest : public testing::Test {
 protected:
  std::vector<std::string> _ran;  // outlives the world
  gptest::HeadlessWorld _world;
  TaskScheduler& _tasks = TaskScheduler::Of(_world.scene);

  // The text is copied into the work, because the task may run long after the argument is gone.
  TaskScheduler::Work Note(std::string what) {
    return [this, what] { _ran.push_back(what); };
  }
};

TEST_F(TaskSchedulerTest, NoDelayRunsAtOnceWithoutARecord) {
  _tasks.CreateTask(Note("now"), 7, 0.0f, Note("callback"));
  _tasks.CreateTask(Note("negative"), 7, -1.0f);
  EXPECT_EQ(_ran, (std::vector<std::string>{"now", "callback", "negative"}));
  EXPECT_EQ(_tasks.PendingCount(), 0u);
}

TEST_F(TaskSchedulerTest, RunsInTheFirstFrameAfterItsDelayOfGameTime) {
  // A quarter of a second is exact in binary, so four frames make exactly 1 s: after three the
  // task still waits, in the fourth it runs.
  _world.backend.SetFrameSeconds(0.25);
  _tasks.CreateTask(Note("later"), 1, 1.0f);
  EXPECT_EQ(_tasks.PendingCount(), 1u);
  _world.Frames(3);
  EXPECT_TRUE(_ran.empty());
  _world.Frames(1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"later"}));
  EXPECT_EQ(_tasks.PendingCount(), 0u);
}

TEST_F(TaskSchedulerTest, StandsStillWhileTheTimeScaleIsZero) {
  _tasks.CreateTask(Note("task"), 1, 1.0f);
  _world.scene.Clock().SetTimeScale(0);
  // These frames add no game time, so the whole second is still to go afterwards: 0.9 s is too
  // little, 0.9 + 0.2 = 1.1 s is enough.
  _world.Seconds(30);
  EXPECT_TRUE(_ran.empty());
  _world.scene.Clock().SetTimeScale(1);
  _world.Seconds(0.9);
  EXPECT_TRUE(_ran.empty());
  _world.Seconds(0.2);
  EXPECT_EQ(_ran.size(), 1u);
}

TEST_F(TaskSchedulerTest, KillRemovesTheTasksOfItsIdsOnly) {
  _tasks.CreateTask(Note("five a"), 5, 1.0f);
  _tasks.CreateTask(Note("five b"), 5, 2.0f);
  _tasks.CreateTask(Note("six"), 6, 1.0f);
  _tasks.Kill({5, 99});
  // Kill acts on the tasks present when it is called, so the id can be used again at once.
  _tasks.CreateTask(Note("five again"), 5, 1.0f);
  _world.Seconds(3);
  EXPECT_EQ(_ran, (std::vector<std::string>{"six", "five again"}));
}

TEST_F(TaskSchedulerTest, KillSkipsIdsThatMatchNothingAndCountsWhatItRemoved) {
  _tasks.CreateTask(Note("five a"), 5, 1.0f);
  _tasks.CreateTask(Note("five b"), 5, 1.0f);
  _tasks.CreateTask(Note("six"), 6, 1.0f);
  _tasks.CreateTask(Note("seven"), 7, 1.0f);
  _tasks.Kill({99, 5, 98, 6});
  // Four tasks less two of id 5 and one of id 6 leave 1: the count has to follow the tasks
  // removed, not the four ids given.
  EXPECT_EQ(_tasks.PendingCount(), 1u);
  EXPECT_FALSE(_tasks.IsPending(5));
  EXPECT_FALSE(_tasks.IsPending(6));
  EXPECT_TRUE(_tasks.IsPending(7));
  _world.Seconds(2);
  EXPECT_EQ(_ran, (std::vector<std::string>{"seven"}));
  EXPECT_EQ(_tasks.PendingCount(), 0u);
}

TEST_F(TaskSchedulerTest, KillWithoutIdsClearsEverything) {
  _tasks.CreateTask(Note("a"), 1, 1.0f);
  _tasks.CreateTask(Note("b"), 2, 1.0f);
  _tasks.Kill();
  _tasks.CreateTask(Note("c"), 3, 1.0f);
  // An empty list means the same as no list, everything. A caller that computes its ids must check
  // for an empty result if it wants nothing killed.
  _tasks.Kill(std::span<const int>());
  _world.Seconds(2);
  EXPECT_TRUE(_ran.empty());
  EXPECT_EQ(_tasks.PendingCount(), 0u);
}

TEST_F(TaskSchedulerTest, KillingHalfWayLeavesOnlyWhatAlreadyRan) {
  _tasks.CreateTask(Note("one second"), 5, 1.0f);
  _tasks.CreateTask(Note("two seconds"), 5, 2.0f);
  // Between the two due times: the first task has run and the second still waits.
  _world.Seconds(1.5);
  _tasks.Kill({5});
  _world.Seconds(1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"one second"}));
}

TEST_F(TaskSchedulerTest, AnActionThatKillsItsOwnIdStillGetsItsCallback) {
  _tasks.CreateTask(
      [this] {
        _ran.push_back("action");
        // This kills the record whose action is running at the moment; the callback must still be
        // at hand when the action returns.
        _tasks.Kill({4});
      },
      4, 1.0f, Note("callback"));
  _world.Seconds(1.1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"action", "callback"}));
}

TEST_F(TaskSchedulerTest, AnActionThatSchedulesUnderItsOwnIdKeepsTheNewTask) {
  _tasks.CreateTask(
      [this] {
        _ran.push_back("wind");
        // The new task shares id 9 with the one now running, so finishing the old one must remove
        // its own record and not whatever bears the id.
        _tasks.CreateTask(Note("next wind"), 9, 1.0f);
      },
      9, 1.0f);
  _world.Seconds(1.1);
  EXPECT_TRUE(_tasks.IsPending(9));
  _world.Seconds(1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"wind", "next wind"}));
}

// What a task captured ends once it has run, or once its time has come after a Kill: the
// records kept for later tasks hold on to nothing.
TEST_F(TaskSchedulerTest, WhatATaskCapturedEndsOnceItIsDone) {
  const auto token = std::make_shared<int>(0);
  const auto holding = [token] { return TaskScheduler::Work([token] {}); };
  // Two owners by now: token and the copy inside holding.
  const long base = token.use_count();
  _tasks.CreateTask(holding(), 1, 1.0f, holding());
  _tasks.CreateTask(holding(), 2, 1.0f);
  _tasks.CreateTask(holding(), 3, 1.0f);
  _tasks.CreateTask(holding(), 3, 2.0f);
  _tasks.Kill({2});
  // Five works were made, two of them for the first task. The killed task of id 2 is still
  // counted, since Kill lets go of its capture only when its time comes.
  EXPECT_EQ(token.use_count(), base + 5);
  _world.Seconds(1.1);
  EXPECT_EQ(token.use_count(), base + 1) << "the later task of id 3";
  _world.Seconds(1);
  EXPECT_EQ(token.use_count(), base);
}

TEST_F(TaskSchedulerTest, AThrowingActionIsLoggedAndStaysPendingUntilKilled) {
  const gptest::LogCapture log;
  _tasks.CreateTask([] { throw platform::InvalidOperationException("wind failed"); }, 3, 1.0f, Note("callback"));
  _world.Seconds(1.5);
  EXPECT_TRUE(log.Contains("InvalidOperationException: wind failed"));
  EXPECT_TRUE(_ran.empty()) << "the callback does not run";
  // The exception leaves the record in place, so IsPending stays true for this id until a Kill,
  // although the action has had its turn.
  EXPECT_TRUE(_tasks.IsPending(3));
  _tasks.Kill({3});
  EXPECT_FALSE(_tasks.IsPending(3));
}

TEST_F(TaskSchedulerTest, AMissingActionFailsExplicitly) {
  const gptest::LogCapture log;
  // Without a delay the missing action fails inside CreateTask and the caller gets the exception.
  // With one it is accepted, and the failure shows up in the log when the task is due.
  EXPECT_THROW(_tasks.CreateTask(nullptr, 1, 0.0f), platform::NullReferenceException);
  _tasks.CreateTask(nullptr, 1, 0.5f);
  _world.Seconds(1);
  EXPECT_TRUE(log.Contains("NullReferenceException"));
}

TEST(TaskSchedulerScenes, EachSceneHasItsOwnTasksWhichGoWithIt) {
  std::vector<std::string> ran;
  const auto token = std::make_shared<int>(0);
  // Held by pointer so that this scene can end in the middle of the test, while the other one
  // lives on.
  auto last = std::make_unique<gptest::HeadlessWorld>();
  TaskScheduler::Of(last->scene).CreateTask([&ran, token] { ran.push_back("last scene"); }, 1, 1.0f);
  gptest::HeadlessWorld next;
  TaskScheduler& tasks = TaskScheduler::Of(next.scene);
  EXPECT_EQ(tasks.PendingCount(), 0u);
  tasks.CreateTask([&ran] { ran.push_back("next scene"); }, 1, 1.0f);
  EXPECT_EQ(TaskScheduler::Of(last->scene).PendingCount(), 1u);
  last.reset();
  EXPECT_EQ(token.use_count(), 1) << "what the last scene's task captured went with it";
  EXPECT_TRUE(tasks.IsPending(1));
  next.Seconds(1.1);
  EXPECT_EQ(ran, std::vector<std::string>{"next scene"});
}

TEST_F(TaskSchedulerTest, RandomIdsComeFromTheirRanges) {
  // Every draw reads the little-endian value 0x00112233 = 1122867.
  common::CRandom::SetByteSource([](std::span<std::uint8_t> bytes) {
    // Fills whole groups of 4 bytes; an empty span or a rest of fewer than 4 is left alone.
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
      const std::uint8_t word[] = {0x33, 0x22, 0x11, 0x00};
      std::memcpy(&bytes[i], word, 4);
    }
  });
  const std::int64_t id = _tasks.CreateTask(Note("cancelled"), 1.0f);
  // The draw is smaller than the range of 9000000, so the remainder changes nothing and the id is
  // 999999 + 1122867 = 2122866.
  EXPECT_EQ(id, 999999 + 1122867 % (9999999 - 999999));
  _tasks.CreateTask(Note("with callback"), 1.0f, Note("callback"));
  // The form with a callback takes its id from a lower range: 1122867 - 999999 = 122868. Killing
  // the first id therefore leaves this task alone.
  EXPECT_TRUE(_tasks.IsPending(1122867 % 999999));
  // The id comes back as 64 bits while Kill takes int; the range ends below 9999999, so the cast
  // loses nothing.
  _tasks.Kill({static_cast<int>(id)});
  _world.Seconds(1.1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"with callback", "callback"}));
}

}  // namespace
