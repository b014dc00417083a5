#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/runtime/EnumMembers.h"
#include "game/sim/SimSummary.h"
#include "game/sim/Simulation.h"

namespace {

using game::BallId;

// One line of a trace: its run, its time, its event and the whole line for its other fields.
struct Event {
  int run;
  double t;
  std::string ev;
  std::string line;

  // The whole-number field `name` of the line; -1000 when it has none.
  int Number(const std::string& name) const {
    std::smatch match;
    return std::regex_search(line, match, std::regex("\"" + name + "\": (-?[0-9]+)")) ? std::stoi(match[1]) : -1000;
  }
  std::string Text(const std::string& name) const {
    std::smatch match;
    return std::regex_search(line, match, std::regex("\"" + name + "\": \"([^\"]*)\"")) ? match[1].str() : "";
  }
};

std::vector<Event> Parse(const std::string& trace) {
  static const std::regex head(R"re(^\{"run": ([0-9]+), "t": ([0-9]+\.[0-9]{3}), "ev": "([a-z]+)"(, .*)?\}$)re");
  std::vector<Event> events;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    EXPECT_TRUE(std::regex_match(line, match, head)) << line;
    if (!match.empty()) events.push_back({std::stoi(match[1]), std::stod(match[2]), match[3], line});
  }
  return events;
}

struct Traced {
  game::SimSummary summary;
  std::string trace;
};

Traced Simulate(int runs, const std::string& bot, std::uint64_t seed, double runLimit = 1800,
                bool takeContinue = false) {
  std::ostringstream trace;
  game::SimSettings settings;
  settings.runs = runs;
  settings.bot = bot;
  settings.seed = seed;
  settings.runLimit = runLimit;
  settings.trace = &trace;
  settings.takeContinue = takeContinue;
  Traced traced{game::Simulation::Run(settings), trace.str()};
  return traced;
}

Traced SimulateContinuing(int runs, const std::string& bot, std::uint64_t seed) {
  return Simulate(runs, bot, seed, 1800, true);
}

// The trace tells the same story as the summary: a play for every run, then either one stop
// with the run's score (a lost run) or one abort (a run cut at the limit), the kinds that
// ended lost runs unlocked in order, and times that start at each play and never go back.
// Within a run, drawn objects count up their progress and dodges the score.
TEST(Simulation, TheTraceAgreesWithTheSummary) {
  struct Case {
    const char* bot;
    int runs;
    double runLimit;
    int capped;
  };
  for (const Case& c : {Case{"idle", 3, 1800, 0}, Case{"random", 3, 1800, 0}, Case{"perfect", 2, 25, 2}}) {
    SCOPED_TRACE(c.bot);
    const Traced sim = Simulate(c.runs, c.bot, 11, c.runLimit);
    const game::SimSummary& summary = sim.summary;
    EXPECT_EQ(summary.runs, c.runs);
    EXPECT_EQ(summary.bot, c.bot);
    EXPECT_EQ(summary.seed, 11u);
    ASSERT_EQ(summary.scores.size(), static_cast<std::size_t>(c.runs));
    EXPECT_EQ(summary.cappedRuns, c.capped);
    EXPECT_GT(summary.gameSeconds, 0);

    std::vector<int> plays(c.runs + 1), ends(c.runs + 1);
    std::vector<BallId> unlocked;
    double last = 0;
    int drawn = 0, score = 0;
    for (const Event& event : Parse(sim.trace)) {
      ASSERT_GE(event.run, 1);
      ASSERT_LE(event.run, c.runs);
      if (event.ev == "play") {
        ++plays[event.run];
        EXPECT_EQ(event.t, 0);
        last = 0;
        drawn = score = 0;
      }
      if (event.ev == "throw") {
        const bool followup = event.line.find(R"("followup": true)") != std::string::npos;
        EXPECT_EQ(event.Number("progress"), followup ? -1000 : drawn++) << event.line;
      }
      if (event.ev == "dodge") {
        EXPECT_EQ(event.Number("score"), ++score);
      }
      EXPECT_GE(event.t, last) << event.line;
      last = event.t;
      if (event.ev == "stop") {
        ++ends[event.run];
        EXPECT_EQ(event.Number("score"), score);
        EXPECT_EQ(event.Number("score"), summary.scores[event.run - 1]);
      }
      if (event.ev == "abort") {
        ++ends[event.run];
        EXPECT_GE(event.t, c.runLimit);
        EXPECT_LT(event.t, c.runLimit + 3) << "the abort button, then the panda's two-second fall";
      }
      if (event.ev == "fall") {
        for (const auto& [name, kind] : common::EnumMembers<BallId>::Values) {
          if (name == event.Text("kind") && std::find(unlocked.begin(), unlocked.end(), kind) == unlocked.end())
            unlocked.push_back(kind);
        }
      }
    }
    for (int run = 1; run <= c.runs; ++run) {
      EXPECT_EQ(plays[run], 1) << "run " << run;
      EXPECT_EQ(ends[run], 1) << "run " << run;
    }
    EXPECT_EQ(summary.items, unlocked);
  }
}

TEST(Simulation, TheSameSeedReplaysTheSameTraceAndAnotherSeedDoesNot) {
  for (const bool takeContinue : {false, true}) {
    SCOPED_TRACE(takeContinue ? "continuing" : "not continuing");
    const Traced first = Simulate(2, "random", 42, 1800, takeContinue);
    const Traced again = Simulate(2, "random", 42, 1800, takeContinue);
    const Traced other = Simulate(2, "random", 43, 1800, takeContinue);
    ASSERT_FALSE(first.trace.empty());
    EXPECT_EQ(first.trace, again.trace);
    EXPECT_EQ(first.summary.scores, again.summary.scores);
    EXPECT_EQ(first.summary.gameSeconds, again.summary.gameSeconds);
    EXPECT_NE(first.trace, other.trace);
  }
}

// Taking the offer, every lost run is continued once and ends at its second loss: play, fall,
// stop, continue, fall, stop. The continue comes through the offer's video, a second after the
// tap and a second after the video, so a little over two seconds after the stop; the run then
// goes on with its score and no heart to spare, so its first hit is the fall, and the second
// stop gives the run's score.
TEST(Simulation, TakesOneContinuePerLostRunThroughTheOffer) {
  constexpr int runs = 4;
  const Traced sim = SimulateContinuing(runs, "random", 5);
  ASSERT_EQ(sim.summary.scores.size(), static_cast<std::size_t>(runs));
  std::vector<std::vector<Event>> byRun(runs + 1);
  for (const Event& event : Parse(sim.trace)) byRun.at(event.run).push_back(event);
  for (int run = 1; run <= runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::vector<Event>& events = byRun[run];
    std::vector<std::string> milestones;
    for (const Event& event : events) {
      if (event.ev != "wind" && event.ev != "throw" && event.ev != "dodge" && event.ev != "hit")
        milestones.push_back(event.ev);
    }
    ASSERT_EQ(milestones, (std::vector<std::string>{"play", "fall", "stop", "continue", "fall", "stop"}));
    const auto named = [&events](const std::string& ev, int nth = 0) {
      return std::find_if(events.begin(), events.end(), [&](const Event& e) { return e.ev == ev && nth-- == 0; });
    };
    const auto resumed = named("continue");
    EXPECT_GT(resumed->t - named("stop")->t, 2);
    EXPECT_LT(resumed->t - named("stop")->t, 4);
    const int lostWith = named("stop")->Number("score");
    const auto dodgeAfter = std::find_if(resumed, events.end(), [](const Event& e) { return e.ev == "dodge"; });
    if (dodgeAfter != events.end()) {
      EXPECT_EQ(dodgeAfter->Number("score"), lostWith + 1) << dodgeAfter->line;
    }
    const auto hitAfter = std::find_if(resumed, events.end(), [](const Event& e) { return e.ev == "hit"; });
    ASSERT_NE(hitAfter, events.end());
    EXPECT_LT(hitAfter->Number("hearts"), 0) << "no heart to spare: " << hitAfter->line;
    EXPECT_EQ(named("fall", 1)->Text("kind"), hitAfter->Text("kind"));
    EXPECT_EQ(named("stop", 1)->Number("score"), sim.summary.scores[run - 1]);
  }
}

// Through a minute and a half of the run's rising pace, the perfect bot dodges everything in
// time, follow-ups included; the idle one dodges nothing.
TEST(Simulation, ThePerfectBotDodgesEveryObjectOfAnEarlyRun) {
  const Traced sim = Simulate(1, "perfect", 3, 90);
  int throws = 0, dodges = 0, hits = 0;
  for (const Event& event : Parse(sim.trace)) {
    // What reaches the panda after the abort is not the bot's to dodge.
    if (event.ev == "abort") break;
    throws += event.ev == "throw";
    dodges += event.ev == "dodge";
    hits += event.ev == "hit";
  }
  EXPECT_EQ(hits, 0);
  EXPECT_GE(throws, 35);
  EXPECT_GE(dodges, throws - 3) << "all but the ones still in flight at the abort";
  EXPECT_EQ(sim.summary.cappedRuns, 1);
  EXPECT_EQ(sim.summary.scores, std::vector<int>{dodges});
  EXPECT_EQ(Simulate(1, "idle", 3).summary.scores, std::vector<int>{0});
}

TEST(SimSummary, IsOneJsonObjectWithEveryField) {
  game::SimSummary summary;
  summary.runs = 3;
  summary.bot = "random";
  summary.seed = 18446744073709551615u;
  summary.scores = {2, 0, 5};
  summary.items = {BallId::Tomato, BallId::PremiumBeer};
  summary.cappedRuns = 1;
  summary.gameSeconds = 41.5166;
  summary.wallSeconds = 0.0844;
  EXPECT_EQ(summary.ToJson(),
            R"({"runs": 3, "bot": "random", "seed": 18446744073709551615, "scores": [2, 0, 5], "mean_score": 2.333, )"
            R"("max_score": 5, "items": ["Tomato", "PremiumBeer"], "capped_runs": 1, "game_seconds": 41.517, )"
            R"("wall_seconds": 0.084})");
  EXPECT_EQ(game::SimSummary{}.ToJson().find(R"("scores": [], "mean_score": 0.000, "max_score": 0, "items": [])") !=
                std::string::npos,
            true);
}

}  // namespace
