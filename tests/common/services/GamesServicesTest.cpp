/*
 * Drives the gate in front of a games service with a fake client behind it. A request signs the
 * user in first if needed, then sends its reports one by one, and tells the outcome through a
 * callback. One request runs at a time, and another that comes meanwhile is dropped. The fake
 * notes the calls it gets and answers in later frames from scripted replies, so the tests step
 * frames and then compare calls, outcomes and progress lines. Time-outs follow a manual wall
 * clock, apart from game time.
 */
#include "common/services/GamesServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/ManualWallClock.h"
#include "tests/support/FakeGamesServices.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/InstalledClient.h"
#include "tests/support/LogCapture.h"

namespace {

using common::GamesServices;
using gptest::FakeGamesServices;
using Reply = FakeGamesServices::Reply;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// What the client receives for one sign-in, in order; a new attempt after a refusal repeats the
// whole sequence.
const Lines SignInCalls{"DefaultConfiguration", "Initialize", "SetDebugLog true", "Activate", "SignIn"};

Lines Join(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

class GamesServicesTest : public testing::Test {
 protected:
  // What a request's callback heard.
  struct Outcome {
    int calls = 0;
    bool success = false;
    std::string error;
    // Starts as true, so that a callback which never ran cannot pass for one that found the gate
    // already free.
    bool busyWhenCalled = true;
  };

  // The clock is replaced before a test makes its first request, so time-outs depend on what the
  // test advances and not on how fast it runs.
  GamesServicesTest() { gate.SetWallClock(&clock); }

  // The callback holds a reference to the outcome, which must therefore outlive the request.
  GamesServices::Callback Into(Outcome& outcome) {
    return [this, &outcome](bool success, const GamesServices::Error& error) {
      ++outcome.calls;
      outcome.success = success;
      outcome.error = error ? error->what() : "";
      outcome.busyWhenCalled = gate.Busy();
    };
  }

  Lines ProgressLines() const {
    Lines lines;
    for (const auto& entry : log.Entries()) {
      // The prefix is 15 characters long, so the substring starts at the text proper; entries
      // without it come from elsewhere and are left out.
      if (entry.message.starts_with("GamesServices: ")) lines.push_back(entry.message.substr(15));
    }
    return lines;
  }

  gptest::LogCapture log;
  platform::ManualWallClock clock;
  // What the callbacks of a test's requests heard.
  Outcome first, second;
  // Declared after the log, the clock and the outcomes, so it is destroyed before them: requests
  // in its scene may still refer to them.
  gptest::HeadlessWorld world;
  GamesServices& gate = GamesServices::Of(world.scene);
  FakeGamesServices& service = gptest::InstallClient<FakeGamesServices>(world.scene.GetContext());
};

TEST_F(GamesServicesTest, EmptyCollectionsCompleteAtOnceWhenSignedIn) {
  service.signedIn = true;
  gate.PostScores(std::make_shared<GamesServices::Scores>(), Into(first));
  gate.PostAchievements(std::make_shared<GamesServices::Achievements>(), Into(second));
  // No frame has passed, so both callbacks ran inside the Post calls. The first request must have
  // freed the gate by then, or the second would have been dropped.
  for (const Outcome* outcome : {&first, &second}) {
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_TRUE(outcome->success);
    EXPECT_EQ(outcome->error, "");
    EXPECT_FALSE(outcome->busyWhenCalled);
  }
  EXPECT_TRUE(service.calls.empty());
}

TEST_F(GamesServicesTest, ARefusedScoreStopsTheReportsAndLeavesTheRestInTheCallersMap) {
  service.signedIn = true;
  service.reportReplies = {Reply::Refuse};
  const auto scores = std::make_shared<GamesServices::Scores>(GamesServices::Scores{{"board-a", 10}, {"board-b", 20}});
  gate.PostScores(scores, Into(first));
  EXPECT_TRUE(gate.Busy());
  // Three frames leave room for a further report, so the single call below shows that board-b was
  // not tried after the refusal.
  world.Frames(3);

  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.success);
  EXPECT_EQ(first.error, "Score report failed");
  EXPECT_FALSE(first.busyWhenCalled);
  EXPECT_EQ(service.calls, Lines{"ReportScore board-a 10"});
  // A score leaves the map once it is accepted. The refused one stays too, so the caller can post
  // the same map again.
  EXPECT_EQ(*scores, (GamesServices::Scores{{"board-a", 10}, {"board-b", 20}}));
  EXPECT_EQ(ProgressLines(), Lines{"Score report failed"});
}

TEST_F(GamesServicesTest, AchievementsAreUnlockedOneAfterAnotherInListOrder) {
  service.signedIn = true;
  const auto achievements = std::make_shared<GamesServices::Achievements>(GamesServices::Achievements{"c", "a", "b"});
  gate.PostAchievements(achievements, Into(first));
  EXPECT_EQ(service.calls, Lines{"ReportProgress c 100"});
  // One frame brings the answer for c, which takes c out of the caller's list and sends a within
  // the same frame.
  world.Frames(1);
  EXPECT_EQ(service.calls, (Lines{"ReportProgress c 100", "ReportProgress a 100"}))
      << "each report waits for the answer to the one before";
  EXPECT_EQ(*achievements, (GamesServices::Achievements{"a", "b"}));
  // The first of these frames answers a and sends b, the second answers b and ends the request.
  world.Frames(2);

  EXPECT_EQ(service.calls, (Lines{"ReportProgress c 100", "ReportProgress a 100", "ReportProgress b 100"}));
  EXPECT_TRUE(achievements->empty());
  EXPECT_EQ(first.calls, 1);
  EXPECT_TRUE(first.success);
}

TEST_F(GamesServicesTest, ARequestWhileAnotherWaitsForTheSignInIsDropped) {
  const auto firstScores = std::make_shared<GamesServices::Scores>(GamesServices::Scores{{"board", 7}});
  const auto secondScores = std::make_shared<GamesServices::Scores>(GamesServices::Scores{{"board", 8}});
  // Nobody is signed in yet, so this request waits and keeps the gate busy when the next one
  // comes.
  gate.PostScores(firstScores, Into(first));
  gate.PostScores(secondScores, Into(second));
  world.Frames(4);

  EXPECT_EQ(first.calls, 1);
  EXPECT_TRUE(first.success);
  // A dropped request gets no callback, not even a failure, and its map stays as it was; the
  // "busy..." line is its only trace.
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(secondScores->size(), 1u);
  EXPECT_EQ(service.calls, Join(SignInCalls, {"ReportScore board 7"}));
  EXPECT_EQ(ProgressLines(), (Lines{"authentication...", "busy..."}));
}

TEST_F(GamesServicesTest, ARefusedSignInFailsTheRequestAndTheNextOneAsksAgain) {
  // This is a single scripted reply: once it is used up, the next sign-in is accepted.
  service.signInReplies = {Reply::Refuse};
  const auto achievements = std::make_shared<GamesServices::Achievements>(GamesServices::Achievements{"x"});
  gate.PostAchievements(achievements, Into(first));
  world.Frames(2);
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.success);
  EXPECT_EQ(first.error, "Local user sign-in failed");
  EXPECT_FALSE(gate.Busy());
  EXPECT_EQ(*achievements, GamesServices::Achievements{"x"});

  gate.PostAchievements(achievements, Into(second));
  world.Frames(3);
  EXPECT_TRUE(second.success);
  // The refusal is not remembered: the second request goes through the full sign-in again before
  // it reports x.
  EXPECT_EQ(service.calls, Join(Join(SignInCalls, SignInCalls), {"ReportProgress x 100"}));
  EXPECT_TRUE(achievements->empty());
}

TEST_F(GamesServicesTest, WithTheLogOffNoProgressLineIsWrittenButTheClientStillLogs) {
  gate.EnableLog = false;
  service.signInReplies = {Reply::Refuse};
  gate.PostScores(std::make_shared<GamesServices::Scores>(), Into(first));
  // This one is dropped as busy, which would write a line if the log were on. It also shows that
  // the callback may be left out.
  gate.PostScores(std::make_shared<GamesServices::Scores>());
  world.Frames(2);

  EXPECT_EQ(first.error, "Local user sign-in failed");
  // The calls still include "SetDebugLog true": EnableLog governs the gate's own lines, not the
  // client's debug switch.
  EXPECT_EQ(service.calls, SignInCalls);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(GamesServicesTest, LoadAchievementsHandsOverTheRecordsOrTheFailure) {
  service.signInReplies = {Reply::Refuse};
  service.records = {{"x", 100, true, 1'700'000'000}, {"y", 40, false, 0}};
  struct Heard {
    int calls = 0;
    bool success = false;
    GamesServices::Records records;
    std::string error;
  };
  auto into = [](Heard& heard) {
    return [&heard](bool success, const GamesServices::Records& records, const GamesServices::Error& error) {
      ++heard.calls;
      heard.success = success;
      heard.records = records;
      heard.error = error ? error->what() : "";
    };
  };

  Heard refused;
  gate.LoadAchievements(into(refused));
  world.Frames(2);
  EXPECT_EQ(refused.calls, 1);
  EXPECT_FALSE(refused.success);
  // A failure hands over no records object at all, which a caller can tell apart from a list that
  // is empty.
  EXPECT_FALSE(refused.records);
  EXPECT_EQ(refused.error, "Local user sign-in failed");

  Heard loaded;
  gate.LoadAchievements(into(loaded));
  // The refused sign-in has to be asked for again before the records can be loaded, so this takes
  // more frames than the refusal did.
  world.Frames(3);
  EXPECT_EQ(loaded.calls, 1);
  EXPECT_TRUE(loaded.success);
  ASSERT_TRUE(loaded.records);
  ASSERT_EQ(loaded.records->size(), 2u);
  EXPECT_EQ((*loaded.records)[0].id, "x");
  EXPECT_EQ(loaded.error, "");
  EXPECT_FALSE(gate.Busy());
}

TEST_F(GamesServicesTest, AnAuthorizedActionRunsAfterTheSignInAndAnErrorItThrowsEndsTheRequest) {
  std::vector<std::string> ran;
  gate.AuthorizedAction([&] { ran.push_back("first"); });
  EXPECT_TRUE(ran.empty());
  world.Frames(2);
  EXPECT_EQ(ran, Lines{"first"});
  EXPECT_FALSE(gate.Busy());

  gate.AuthorizedAction([&] { throw platform::InvalidOperationException("The {0} action broke"); });
  // The user is signed in by now, so the action ran inside the call. Its exception did not reach
  // the caller, and the gate was freed without a frame.
  EXPECT_FALSE(gate.Busy());
  gate.AuthorizedAction([&] { ran.push_back("after the error"); });
  EXPECT_EQ(ran, (Lines{"first", "after the error"})) << "signed in by now: no wait";
  // The braces come through unchanged: an error's text is logged as it stands and is not taken for
  // a format string.
  EXPECT_EQ(ProgressLines(), (Lines{"authentication...", "The {0} action broke"}));
}

// A call the service never answers ends its request after the time-out of real time.
struct Silence {
  const char* name;
  // Chooses the call that stays unanswered: the score report if true, otherwise the sign-in that
  // comes before it.
  bool signedIn;
  const char* message;
  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
  // the struct.
  friend void PrintTo(const Silence& silence, std::ostream* out) { *out << silence.name; }
};

class AnUnansweredCall : public GamesServicesTest, public testing::WithParamInterface<Silence> {};

TEST_P(AnUnansweredCall, EndsTheRequestAfterThirtySecondsAndItsLateAnswerIsIgnored) {
  service.signedIn = GetParam().signedIn;
  (GetParam().signedIn ? service.reportReplies : service.signInReplies) = {Reply::Never};
  const auto scores = std::make_shared<GamesServices::Scores>(GamesServices::Scores{{"board", 5}});
  gate.PostScores(scores, Into(first));
  // Twice the limit passes in game time without effect. The wall clock alone counts, and it
  // reaches 29 s just below.
  world.Seconds(60);
  clock.Advance(29s);
  world.Frames(1);
  EXPECT_TRUE(gate.Busy()) << "game time does not count, nor 29 s of real time";
  EXPECT_EQ(first.calls, 0);

  // The limit is inclusive: 29 s + 1 s = 30 s is enough, and the next frame notices it.
  clock.Advance(1s);
  world.Frames(1);
  EXPECT_FALSE(gate.Busy());
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.success);
  EXPECT_EQ(first.error, GetParam().message);
  EXPECT_EQ(scores->size(), 1u);

  // The answer is a success, but its request has already failed: it must not call back a second
  // time, and a late sign-in must not send the score report after all.
  service.AnswerLate(true);
  world.Frames(3);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(service.calls.back(), GetParam().signedIn ? "ReportScore board 5" : "SignIn");
  EXPECT_EQ(ProgressLines().back(), "a late answer was ignored");

  gate.PostScores(scores, Into(second));
  world.Frames(4);
  EXPECT_TRUE(second.success) << "the button works again";
  EXPECT_TRUE(scores->empty());
}

// The last argument turns the case's name into part of the test's name, so names must be unique
// and made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Calls, AnUnansweredCall,
                         testing::Values(Silence{"SignIn", false,
                                                 "Local user sign-in got no answer in 30 s and failed"},
                                         Silence{"ScoreReport", true, "Score report got no answer in 30 s and failed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamesServicesTest, AnOverdueRequestEndsWhenTheNextOneComesWithoutAFrameBetween) {
  service.signInReplies = {Reply::Never};
  gate.PostScores(std::make_shared<GamesServices::Scores>(), Into(first));
  clock.Advance(30s);
  // With no frame in between, it is this call that has to notice the 30 s and end the old request
  // before it asks whether the gate is busy; otherwise it would be dropped itself.
  gate.PostScores(std::make_shared<GamesServices::Scores>(), Into(second));
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.success);
  world.Frames(2);
  EXPECT_TRUE(second.success);
}

}  // namespace
