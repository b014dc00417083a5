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

  TaskScheduler::Work Note(std::string what) {
    return [this, what] { _ran.push_back(what); };
  }
};

TEST_F(TaskSchedulerTest, NoDelayRunsAtOnceWithoutARecord) {
  TaskScheduler::CreateTask(Note("now"), 7, 0.0f, Note("callback"));
  TaskScheduler::CreateTask(Note("negative"), 7, -1.0f);
  EXPECT_EQ(_ran, (std::vector<std::string>{"now", "callback", "negative"}));
  EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
  EXPECT_EQ(_world.scene.FindObject("TaskScheduler"), nullptr) << "no scheduler object is needed";
}

TEST_F(TaskSchedulerTest, RunsInTheFirstFrameAfterItsDelayOfGameTime) {
  _world.backend.SetFrameSeconds(0.25);
  TaskScheduler::CreateTask(Note("later"), 1, 1.0f);
  EXPECT_NE(_world.scene.FindObject("TaskScheduler"), nullptr);
  EXPECT_EQ(TaskScheduler::PendingCount(), 1u);
  _world.Frames(3);
  EXPECT_TRUE(_ran.empty());
  _world.Frames(1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"later"}));
  EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

TEST_F(TaskSchedulerTest, StandsStillWhileTheTimeScaleIsZero) {
  TaskScheduler::CreateTask(Note("task"), 1, 1.0f);
  _world.scene.Clock().SetTimeScale(0);
  _world.Seconds(30);
  EXPECT_TRUE(_ran.empty());
  _world.scene.Clock().SetTimeScale(1);
  _world.Seconds(0.9);
  EXPECT_TRUE(_ran.empty());
  _world.Seconds(0.2);
  EXPECT_EQ(_ran.size(), 1u);
}

TEST_F(TaskSchedulerTest, KillRemovesTheTasksOfItsIdsOnly) {
  TaskScheduler::CreateTask(Note("five a"), 5, 1.0f);
  TaskScheduler::CreateTask(Note("five b"), 5, 2.0f);
  TaskScheduler::CreateTask(Note("six"), 6, 1.0f);
  TaskScheduler::Kill({5, 99});
  TaskScheduler::CreateTask(Note("five again"), 5, 1.0f);
  _world.Seconds(3);
  EXPECT_EQ(_ran, (std::vector<std::string>{"six", "five again"}));
}

TEST_F(TaskSchedulerTest, KillSkipsIdsThatMatchNothingAndCountsWhatItRemoved) {
  TaskScheduler::CreateTask(Note("five a"), 5, 1.0f);
  TaskScheduler::CreateTask(Note("five b"), 5, 1.0f);
  TaskScheduler::CreateTask(Note("six"), 6, 1.0f);
  TaskScheduler::CreateTask(Note("seven"), 7, 1.0f);
  TaskScheduler::Kill({99, 5, 98, 6});
  EXPECT_EQ(TaskScheduler::PendingCount(), 1u);
  EXPECT_FALSE(TaskScheduler::IsPending(5));
  EXPECT_FALSE(TaskScheduler::IsPending(6));
  EXPECT_TRUE(TaskScheduler::IsPending(7));
  _world.Seconds(2);
  EXPECT_EQ(_ran, (std::vector<std::string>{"seven"}));
  EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

TEST_F(TaskSchedulerTest, KillWithoutIdsClearsEverything) {
  TaskScheduler::CreateTask(Note("a"), 1, 1.0f);
  TaskScheduler::CreateTask(Note("b"), 2, 1.0f);
  TaskScheduler::Kill();
  TaskScheduler::CreateTask(Note("c"), 3, 1.0f);
  TaskScheduler::Kill(std::span<const int>());
  _world.Seconds(2);
  EXPECT_TRUE(_ran.empty());
  EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
}

TEST_F(TaskSchedulerTest, KillingHalfWayLeavesOnlyWhatAlreadyRan) {
  TaskScheduler::CreateTask(Note("one second"), 5, 1.0f);
  TaskScheduler::CreateTask(Note("two seconds"), 5, 2.0f);
  _world.Seconds(1.5);
  TaskScheduler::Kill({5});
  _world.Seconds(1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"one second"}));
}

TEST_F(TaskSchedulerTest, AnActionThatKillsItsOwnIdStillGetsItsCallback) {
  TaskScheduler::CreateTask(
      [this] {
        _ran.push_back("action");
        TaskScheduler::Kill({4});
      },
      4, 1.0f, Note("callback"));
  _world.Seconds(1.1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"action", "callback"}));
}

TEST_F(TaskSchedulerTest, AnActionThatSchedulesUnderItsOwnIdKeepsTheNewTask) {
  TaskScheduler::CreateTask(
      [this] {
        _ran.push_back("wind");
        TaskScheduler::CreateTask(Note("next wind"), 9, 1.0f);
      },
      9, 1.0f);
  _world.Seconds(1.1);
  EXPECT_TRUE(TaskScheduler::IsPending(9));
  _world.Seconds(1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"wind", "next wind"}));
}

// What a task captured ends once it has run, or once its time has come after a Kill: the
// records kept for later tasks hold on to nothing.
TEST_F(TaskSchedulerTest, WhatATaskCapturedEndsOnceItIsDone) {
  const auto token = std::make_shared<int>(0);
  const auto holding = [token] { return TaskScheduler::Work([token] {}); };
  const long base = token.use_count();
  TaskScheduler::CreateTask(holding(), 1, 1.0f, holding());
  TaskScheduler::CreateTask(holding(), 2, 1.0f);
  TaskScheduler::CreateTask(holding(), 3, 1.0f);
  TaskScheduler::CreateTask(holding(), 3, 2.0f);
  TaskScheduler::Kill({2});
  EXPECT_EQ(token.use_count(), base + 5);
  _world.Seconds(1.1);
  EXPECT_EQ(token.use_count(), base + 1) << "the later task of id 3";
  _world.Seconds(1);
  EXPECT_EQ(token.use_count(), base);
}

TEST_F(TaskSchedulerTest, AThrowingActionIsLoggedAndStaysPendingUntilKilled) {
  const gptest::LogCapture log;
  TaskScheduler::CreateTask([] { throw platform::InvalidOperationException("wind failed"); }, 3, 1.0f,
                            Note("callback"));
  _world.Seconds(1.5);
  EXPECT_TRUE(log.Contains("InvalidOperationException: wind failed"));
  EXPECT_TRUE(_ran.empty()) << "the callback does not run";
  EXPECT_TRUE(TaskScheduler::IsPending(3));
  TaskScheduler::Kill({3});
  EXPECT_FALSE(TaskScheduler::IsPending(3));
}

TEST_F(TaskSchedulerTest, AMissingActionFailsExplicitly) {
  const gptest::LogCapture log;
  EXPECT_THROW(TaskScheduler::CreateTask(nullptr, 1, 0.0f), platform::NullReferenceException);
  TaskScheduler::CreateTask(nullptr, 1, 0.5f);
  _world.Seconds(1);
  EXPECT_TRUE(log.Contains("NullReferenceException"));
}

TEST_F(TaskSchedulerTest, DestroyingTheSchedulerDropsEveryTask) {
  TaskScheduler::CreateTask(Note("dropped"), 1, 1.0f);
  platform::GameObject* scheduler = _world.scene.FindObject("TaskScheduler");
  ASSERT_NE(scheduler, nullptr);
  _world.scene.Destroy(*scheduler);
  _world.Frames(1);
  EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
  EXPECT_EQ(_world.scene.FindObject("TaskScheduler"), nullptr);

  TaskScheduler::CreateTask(Note("kept"), 1, 1.0f);
  EXPECT_NE(_world.scene.FindObject("TaskScheduler"), nullptr) << "a new scheduler object";
  _world.Seconds(2);
  EXPECT_EQ(_ran, (std::vector<std::string>{"kept"}));
}

TEST(TaskSchedulerWithoutAScene, ATaskThatCannotWaitIsNotCounted) {
  ASSERT_EQ(platform::Scene::Current(), nullptr);
  EXPECT_THROW(TaskScheduler::CreateTask([] {}, 8, 1.0f), platform::InvalidOperationException);
  EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
  EXPECT_FALSE(TaskScheduler::IsPending(8));
}

TEST(TaskSchedulerScenes, ANewSceneStartsWithoutTheTasksOfTheLastOne) {
  std::vector<std::string> ran;
  auto last = std::make_unique<gptest::HeadlessWorld>();
  TaskScheduler::CreateTask([&ran] { ran.push_back("last scene"); }, 1, 1.0f);
  gptest::HeadlessWorld next;
  next.scene.MakeCurrent();
  EXPECT_EQ(TaskScheduler::PendingCount(), 0u);
  TaskScheduler::CreateTask([&ran] { ran.push_back("next scene"); }, 1, 1.0f);
  EXPECT_NE(next.scene.FindObject("TaskScheduler"), nullptr);
  last->Seconds(1.1);
  // The last scene's scheduler goes without taking the next scene's tasks along.
  last.reset();
  EXPECT_TRUE(TaskScheduler::IsPending(1));
  next.Seconds(1.1);
  EXPECT_EQ(ran, std::vector<std::string>{"next scene"});
}

TEST_F(TaskSchedulerTest, RandomIdsComeFromTheirRanges) {
  // Every draw reads the little-endian value 0x00112233 = 1122867.
  common::CRandom::SetByteSource([](std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
      const std::uint8_t word[] = {0x33, 0x22, 0x11, 0x00};
      std::memcpy(&bytes[i], word, 4);
    }
  });
  const std::int64_t id = TaskScheduler::CreateTask(Note("cancelled"), 1.0f);
  EXPECT_EQ(id, 999999 + 1122867 % (9999999 - 999999));
  TaskScheduler::CreateTask(Note("with callback"), 1.0f, Note("callback"));
  EXPECT_TRUE(TaskScheduler::IsPending(1122867 % 999999));
  TaskScheduler::Kill({static_cast<int>(id)});
  _world.Seconds(1.1);
  EXPECT_EQ(_ran, (std::vector<std::string>{"with callback", "callback"}));
}

}  // namespace
