/*
 * Builds the game's scene on a headless backend and steps it until the requested runs are over and
 * the menu is back, then gathers the results. Within a frame the bot acts if a run is in play, the
 * pilot sees to the screens, the loop advances the game and the optional statistics are taken. The
 * tally, fed by the scene's events, steers this: it tells when the bot starts afresh, when a run
 * has passed its limit and when the loop may stop. One seed feeds the separate random sources.
 */
#include "game/sim/Simulation.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "common/runtime/CRandom.h"
#include "game/profile/Profile.h"
#include "game/run/GameRandom.h"
#include "game/run/RunEvents.h"
#include "game/scene/GameScene.h"
#include "game/sim/Bot.h"
#include "game/sim/InstantVideo.h"
#include "game/sim/RunTally.h"
#include "game/sim/ScreenPilot.h"
#include "game/sim/SimStats.h"
#include "game/sim/TraceWriter.h"
#include "platform/base/Exceptions.h"
#include "platform/core/Context.h"
#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/localservices/JsonLinesAnalytics.h"
#include "platform/services/NeverReadyVideo.h"
#include "platform/services/Services.h"
#include "platform/system/Application.h"

namespace game {
namespace {

// One seed for each random source, so that no two of them draw the same sequence.
std::uint64_t SeedOf(std::uint64_t seed, std::uint64_t source) {
  // SplitMix64's step.
  std::uint64_t z = seed + (source + 1) * 0x9E3779B97F4A7C15ULL;
  // The steps are one-to-one on 64 bits, so sources 0, 1 and 2 of one seed get different results.
  // They map 0 to 0, which is why the source is counted from 1 above: seed 0 with source 0 would
  // otherwise stay 0.
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The sim's own context: an empty profile in memory, the video the sim's continues call for,
// and analytics written to the sim's own file or dropped (simulated runs are no player's games).
// CRandom, the one random source of the process, is seeded while it lives.
class SimContext {
 public:
  explicit SimContext(const SimSettings& settings) {
    platform::Services& services = _context.Get<platform::Services>();
    services.Install(Video(settings.takeContinue));
    services.Install(std::make_unique<platform::JsonLinesAnalytics>(
        settings.analytics.value_or(std::filesystem::path()), settings.analytics.has_value()));
    common::CRandom::SetByteSource(common::CRandom::SeededBytes(SeedOf(settings.seed, 1)));
  }
  // The byte source belongs to the process, so it is replaced here even when Run leaves by an
  // exception; else the seeded sequence would go on after the sim. Two contexts alive at once
  // would overwrite each other's source.
  ~SimContext() { common::CRandom::SetByteSource({}); }
  SimContext(const SimContext&) = delete;
  SimContext& operator=(const SimContext&) = delete;

  platform::Context& Get() noexcept { return _context; }

 private:
  std::unique_ptr<platform::RewardedVideoClient> Video(bool takeContinue) {
    if (takeContinue) return std::make_unique<InstantVideo>(_context);
    return std::make_unique<platform::NeverReadyVideo>(_context);
  }

  platform::Context _context;
};

}  // namespace

SimSummary Simulation::Run(const SimSettings& settings) {
  const auto wallStart = std::chrono::steady_clock::now();
  std::unique_ptr<Bot> bot = Bot::Create(settings.bot, SeedOf(settings.seed, 2));
  // Checked before the context exists, so that an unknown name leaves the process's random source
  // untouched.
  if (!bot) throw platform::ArgumentException("No bot is named " + settings.bot + ".");
  SimContext context(settings);

  platform::Scene scene(context.Get());
  scene.SetDrawn(false);
  platform::HeadlessBackend backend;
  platform::GameLoop loop(scene, backend);
  // Seeded before the scene is built, so that a draw made while building would already follow the
  // seed.
  GameRandom::Of(scene).Seed(SeedOf(settings.seed, 0));
  const GameScene parts = GameScene::Build(scene);
  const platform::GameClock& clock = scene.Clock();
  const Panda& panda = *parts.field.panda;
  RunEvents& events = scene.System<RunEvents>();
  // The tally must start listening before the trace does, so that the trace finds the run number
  // up to date when it writes an event. Both are declared after the scene and so are destroyed
  // before it and its events.
  RunTally tally(events, clock, panda);
  std::optional<TraceWriter> trace;
  if (settings.trace) trace.emplace(events, tally, *settings.trace);
  ScreenPilot pilot(scene, *parts.ui, backend.Script(), settings.takeContinue);
  const RunView view{clock, panda, parts.field.balls->GetTransform()};
  std::optional<SimStats> stats;
  if (settings.stats) stats.emplace(scene, settings.statsAt, *settings.stats);

  int runSeen = 0;
  double waitingSince = 0;
  bool interrupted = false;
  // With two runs the first test holds until run 2 starts, the second until it has ended and the
  // third until its result screens are left. With zero runs just the menu is waited for.
  while (tally.Run() < settings.runs || (settings.runs > 0 && !tally.Ended()) || !pilot.AtMenu()) {
    // The request is cleared once taken, or the next simulation in this process would stop at its
    // first frame.
    if (platform::Application::QuitRequested()) {
      platform::Application::ClearQuitRequest();
      interrupted = true;
      break;
    }
    if (tally.Run() != runSeen) {
      runSeen = tally.Run();
      bot->NewRun();
    }
    // A capped run gets no more bot input; the flag is handed to the pilot below to have the run
    // aborted.
    const bool capped = tally.InPlay() && tally.RunSeconds() >= settings.runLimit;
    if (tally.InPlay() && !capped) {
      bot->Frame(view, backend.Script());
      // Moves along while a run is in play, so the check below measures the time since then: last
      // in play at 100 s, the sim gives up after 160 s. It starts at 0, which covers the wait for
      // the first run, and stands still for a capped run, so an abort that fails to take hold is
      // noticed too.
      waitingSince = clock.TimeAsDouble();
    } else if (clock.TimeAsDouble() - waitingSince > MaxSecondsBetweenRuns) {
      throw platform::Exception("The screens led to no next run.");
    }
    // The first argument turns false as soon as the last run has started, so no further play is
    // asked for.
    pilot.Frame(tally.Run() < settings.runs, capped);
    loop.RunFrame();
    if (stats) stats->AfterFrame(tally.Run());
  }
  if (stats) stats->End(tally.Run());

  SimSummary summary;
  summary.runs = settings.runs;
  summary.bot = settings.bot;
  summary.seed = settings.seed;
  summary.scores = tally.Scores();
  // Quit during run 3, the tally holds three entries; the unfinished one is dropped and the
  // summary reports 2 runs.
  if (interrupted) {
    // The runs that ended; one still on has no score yet.
    if (tally.Run() > 0 && !tally.Ended()) summary.scores.pop_back();
    summary.runs = static_cast<int>(summary.scores.size());
    summary.interrupted = true;
  }
  summary.items = context.Get().Get<Profile>().UnlockedItems;
  summary.cappedRuns = tally.AbortedRuns();
  summary.gameSeconds = clock.TimeAsDouble();
  // Counted from the top of Run, so building the scene is included.
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return summary;
}

}  // namespace game
