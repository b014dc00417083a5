#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/runtime/CRandom.h"
#include "common/widgets/GameButton.h"
#include "common/widgets/TweenPanel.h"
#include "game/run/GameRandom.h"
#include "game/run/Panda.h"
#include "game/run/RunEvents.h"
#include "game/scene/GameScene.h"
#include "platform/base/Log.h"
#include "platform/services/RewardedVideoClient.h"
#include "platform/services/ServiceAnswers.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolder.h"
#include "platform/text/NumberText.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/InstalledClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSettings.h"

namespace {

using common::TweenPanelState;
using platform::KeyCode;

constexpr double Frame = 1.0 / 60;

// Every key the game reads but S: each press of S writes a screenshot, thousands in a long storm.
constexpr std::array<KeyCode, 9> StormKeys{KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                           KeyCode::DownArrow, KeyCode::Escape,     KeyCode::BackQuote,
                                           KeyCode::F11,       KeyCode::Space,      KeyCode::Return};

// A whole number from the environment, else `fallback`.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// A video that is ready when the storm says so and ends, in the next frame, as the storm drew.
class StormVideo final : public platform::RewardedVideoClient {
 public:
  explicit StormVideo(platform::Context& context) : _context(context) {}

  bool ready = false;
  platform::ShowResult result = platform::ShowResult::Finished;

  void Initialize(std::string_view) override {}
  bool IsReady(std::string_view) const override { return ready; }
  void Show(std::string_view, std::function<void(platform::ShowResult)> onResult) override {
    platform::ServiceAnswers::Later(_context, [onResult = std::move(onResult), ended = result] {
      if (onResult) onResult(ended);
    });
  }

 private:
  platform::Context& _context;
};

// The game's scene in `world`, whose files go to `data`, with a store link that is refused (with
// a warning), so that the rate button starts no browser.
game::GameScene StormScene(gptest::HeadlessWorld& world, const gptest::TempFolder& data) {
  platform::Context& context = world.scene.GetContext();
  context.Get<platform::DataFolder>().Set(data.Path());
  gptest::UseSettings(context, R"({"StoreLink": "http://store.invalid/"})");
  return game::GameScene::Build(world.scene);
}

// What broke, with the frame it broke in; the first few only.
class Violations {
 public:
  void Add(std::int64_t frame, const std::string& what) {
    ++_count;
    if (_first.size() < 12) _first.push_back("frame " + std::to_string(frame) + ": " + what);
  }
  int Count() const noexcept { return _count; }
  std::string Text() const {
    std::string text;
    for (const std::string& line : _first) text += line + "\n";
    return text;
  }

 private:
  std::vector<std::string> _first;
  int _count = 0;
};

// Hears the run's events and checks that each lost run is stopped once: a stop follows a fall,
// two seconds later, and at most once; a fall is followed by its stop or, when the player
// aborted within those two seconds, by the abort, before the next play or continue.
class RunWatch final : public game::RunListener {
 public:
  RunWatch(platform::Scene& scene, const std::int64_t& frame, Violations& violations)
      : _events(scene.System<game::RunEvents>()), _clock(scene.Clock()), _frame(frame), _violations(violations) {
    _events.Listen(*this);
  }
  ~RunWatch() override { _events.Forget(*this); }
  RunWatch(const RunWatch&) = delete;
  RunWatch& operator=(const RunWatch&) = delete;

  void OnPlay() override {
    ++plays;
    StartRun();
    playedNow = true;
  }
  void OnContinue() override {
    ++continues;
    StartRun();
    continuedNow = true;
  }
  void OnHit(game::BallId, int hearts) override { hitHearts = hearts; }
  void OnFall(game::BallId) override {
    ++falls;
    inRun = false;
    _fallAt = _clock.TimeAsDouble();
  }
  void OnStop(int, bool) override {
    ++stops;
    inRun = false;
    if (!_fallAt) {
      Violation("Engine.Stop without a fatal hit");
    } else if (_stopped) {
      Violation("Engine.Stop a second time for one fall");
    } else if (std::abs(_clock.TimeAsDouble() - *_fallAt - 2) > 1.5 * Frame) {
      Violation("Engine.Stop " + std::to_string(_clock.TimeAsDouble() - *_fallAt) + " s after the fall");
    }
    _stopped = true;
  }
  void OnAbort() override {
    ++aborts;
    inRun = false;
    _aborted = true;
  }

  // After every frame: a lost run ends within the two seconds of its fall and the two of an
  // abort pressed during them.
  void AfterFrame() {
    if (_fallAt && !_stopped && !_aborted && !_reportedStuck && _clock.TimeAsDouble() - *_fallAt > 4 + 2 * Frame) {
      Violation("a lost run neither stopped nor aborted 4 s after its fall");
      _reportedStuck = true;
    }
    playedNow = continuedNow = false;
    hitHearts.reset();
  }

  // A run is being played: a play or continue since the last fall, stop or abort.
  bool inRun = false;
  bool playedNow = false;
  bool continuedNow = false;
  std::optional<int> hitHearts;
  int plays = 0, continues = 0, falls = 0, stops = 0, aborts = 0;

 private:
  void StartRun() {
    if (_fallAt && !_stopped && !_aborted) Violation("a play or continue before the lost run was stopped");
    inRun = true;
    _fallAt.reset();
    _stopped = _aborted = _reportedStuck = false;
  }
  void Violation(const std::string& what) { _violations.Add(_frame, what); }

  game::RunEvents& _events;
  const platform::GameClock& _clock;
  const std::int64_t& _frame;
  Violations& _violations;
  std::optional<double> _fallAt;
  bool _stopped = false;
  bool _aborted = false;
  bool _reportedStuck = false;
};

// Counts the log's errors and exceptions (keeping the first few) and keeps the log quiet.
class LogWatch {
 public:
  explicit LogWatch(Violations& violations, const std::int64_t& frame) {
    platform::Log::SetEcho(false);
    _subscription = platform::Log::Subscribe([&violations, &frame](const std::string& message,
                                                                   const platform::LogTrace&, platform::LogType type) {
      if (type == platform::LogType::Exception || type == platform::LogType::Error || type == platform::LogType::Assert)
        violations.Add(frame, std::string(platform::LogTypeName(type)) + " in the log: " + message);
    });
  }
  ~LogWatch() {
    platform::Log::Unsubscribe(_subscription);
    platform::Log::SetEcho(true);
  }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

 private:
  int _subscription;
};

// A screen panel and since when (game time) it has been in its state.
struct WatchedPanel {
  platform::Ref<common::TweenPanel> panel;
  std::string name;
  TweenPanelState state;
  double since;
  bool reported = false;
};

// The game's scene on the headless backend, played through the scripted input with random keys,
// gamepad buttons (which the window's input maps onto the same keys), pointer presses, clicks and
// drags anywhere, presses of the play, pause, abort, video and "no thanks" buttons and of the back
// key, and the window sent to the background and back, in stretches of calm, busy and frantic
// input. After every frame it checks that hearts fall only during a run, by the hit reported, and
// rise only when a play, a continue or the menu resets them (to 3 by a play, 0 by a continue); that
// each lost run is stopped once (RunWatch); that no panel stays sliding once its slide time has
// passed; that the game is never left paused without its pause button; and that the log has no
// error or exception.
class InputStorm {
 public:
  explicit InputStorm(std::uint64_t seed) : _random(seed) {
    game::GameRandom::Of(_world.scene).Seed(seed + 1);
    common::CRandom::SetByteSource(common::CRandom::SeededBytes(seed + 2));
    for (const auto& object : _world.scene.Objects()) {
      if (auto* panel = object->GetComponent<common::TweenPanel>())
        _panels.push_back({platform::Ref<common::TweenPanel>(*panel), object->Name(), panel->State(), 0});
    }
    for (const char* name : {"PlayButton", "PauseButton", "AbortButton", "WatchButton", "Continue.NoThanks",
                             "CloseButton", "MenuButton"}) {
      for (const auto& object : _world.scene.Objects()) {
        if (object->Name() == name && object->GetComponent<common::GameButton>()) _buttons.emplace_back(*object);
      }
    }
  }
  ~InputStorm() { common::CRandom::SetByteSource({}); }
  InputStorm(const InputStorm&) = delete;
  InputStorm& operator=(const InputStorm&) = delete;

  void Run(std::int64_t frames) {
    const game::Panda& panda = *_parts.field.panda;
    for (_frame = 1; _frame <= frames; ++_frame) {
      Inject();
      const int heartsBefore = panda.Hearts();
      const bool inRunBefore = _runs.inRun && AbortButton().Enabled();
      const TweenPanelState menuBefore = _parts.ui->MenuPanels.at(0)->State();
      _world.Frames(1);
      CheckHearts(heartsBefore, panda.Hearts(), inRunBefore, menuBefore);
      CheckPanels();
      CheckResumable();
      _runs.AfterFrame();
      if (platform::Application::QuitRequested()) {
        ++_quits;
        platform::Application::ClearQuitRequest();
      }
    }
  }

  const Violations& Found() const noexcept { return _violations; }
  std::string Tally() const {
    return std::to_string(_runs.plays) + " plays, " + std::to_string(_runs.continues) + " continues, " +
           std::to_string(_runs.falls) + " fatal hits, " + std::to_string(_runs.stops) + " stops, " +
           std::to_string(_runs.aborts) + " aborts, " + std::to_string(_quits) + " quits asked, " +
           platform::FormatNumber(_world.scene.Clock().TimeAsDouble(), "F0", platform::Culture::Invariant()) +
           " game seconds";
  }
  const RunWatch& Runs() const noexcept { return _runs; }

 private:
  bool Chance(double probability) { return std::uniform_real_distribution<double>(0, 1)(_random) < probability; }
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(_random); }
  // Disabled from an abort's press: the run is over then.
  const common::GameButton& AbortButton() const { return *_parts.ui->AbortButton->GetComponent<common::GameButton>(); }
  KeyCode AnyKey() { return StormKeys[static_cast<std::size_t>(Below(static_cast<int>(StormKeys.size())))]; }
  platform::Vector2 AnyPoint() { return {static_cast<float>(Below(540)), static_cast<float>(Below(960))}; }

  void Inject() {
    platform::ScriptedInput& input = _world.Input();
    // Stretches of 5 to 30 seconds, calm (runs get played to their end) or busy or frantic.
    if (_frame >= _stretchEnd) {
      _stretchEnd = _frame + 300 + Below(1500);
      static constexpr std::array<double, 5> paces{0.01, 0.01, 0.3, 1, 4};
      _pace = paces[static_cast<std::size_t>(Below(static_cast<int>(paces.size())))];
      _video.ready = Chance(0.7);
      // A calm stretch plays on: a paused run is resumed, the menu's play pressed.
      if (_pace < 0.1 && _world.scene.Clock().TimeScale() == 0) input.Tap(KeyCode::Space);
      if (_pace < 0.1) Press(*_buttons.front());
    }
    if (Chance(0.01 * _pace)) {
      const KeyCode key = AnyKey();
      bool& held = _held[static_cast<std::size_t>(key)];
      held ? input.Release(key) : input.Press(key);
      held = !held;
    }
    if (Chance(0.01 * _pace)) input.Tap(AnyKey());
    // The gamepad's d-pad and shoulders, A, B and Start.
    static constexpr std::array<KeyCode, 7> pad{KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                                KeyCode::DownArrow, KeyCode::Return,     KeyCode::Escape,
                                                KeyCode::Space};
    if (Chance(0.01 * _pace)) input.Tap(pad[static_cast<std::size_t>(Below(static_cast<int>(pad.size())))]);
    if (Chance(0.002 * _pace)) input.Tap(KeyCode::Escape);

    if (_releaseAt) {
      input.PointerUp(*_releaseAt);
      _releaseAt.reset();
    } else if (_dragAt) {
      _dragAt->x += static_cast<float>(Below(121) - 60);
      _dragAt->y += static_cast<float>(Below(41) - 20);
      input.PointerMove(*_dragAt);
      if (Chance(0.15)) {
        input.PointerUp(*_dragAt);
        _dragAt.reset();
      }
    } else if (Chance(0.005 * _pace)) {
      // A click within one frame, as a window can report it.
      const platform::Vector2 at = AnyPoint();
      input.PointerDown(at);
      input.PointerUp(at);
    } else if (Chance(0.01 * _pace)) {
      _dragAt = AnyPoint();
      input.PointerDown(*_dragAt);
    } else if (Chance(0.004 * _pace) && !_buttons.empty()) {
      Press(*_buttons[static_cast<std::size_t>(Below(static_cast<int>(_buttons.size())))]);
    }
    if (Chance(0.01)) _video.result = static_cast<platform::ShowResult>(Below(3));
    // The window goes to the background and comes back.
    if (Chance(0.001 * _pace)) {
      _inBackground = !_inBackground;
      _world.backend.SendPause(_inBackground);
    }
  }

  // Down where the button stands on the screen, up there in the next frame.
  void Press(const platform::GameObject& button) {
    const platform::Vector3 local = _parts.ui->GetTransform().InverseTransformPoint(button.GetTransform().Position());
    const platform::Vector2 pixels = platform::UIRoot::UIToScreen(local.XY());
    _world.Input().PointerDown(pixels);
    _releaseAt = pixels;
  }

  void CheckHearts(int before, int after, bool inRunBefore, TweenPanelState menuBefore) {
    if (after < before) {
      if (!inRunBefore) Violation("hearts fell from " + std::to_string(before) + " outside a run");
      if (_runs.hitHearts != after) Violation("hearts fell to " + std::to_string(after) + " without such a hit");
    }
    const TweenPanelState menu = _parts.ui->MenuPanels.at(0)->State();
    const bool menuOpened = menu != menuBefore && (menu == TweenPanelState::Opening || menu == TweenPanelState::Opened);
    if (after > before && !_runs.playedNow && !_runs.continuedNow && !menuOpened)
      Violation("hearts rose from " + std::to_string(before) + " to " + std::to_string(after) +
                " without a play, a continue or the menu");
    if (_runs.playedNow && after != 3) Violation("a play left " + std::to_string(after) + " hearts");
    if (_runs.continuedNow && after != 0) Violation("a continue left " + std::to_string(after) + " hearts");
  }

  void CheckPanels() {
    const double now = _world.scene.Clock().TimeAsDouble();
    for (WatchedPanel& watched : _panels) {
      if (!watched.panel) continue;
      const TweenPanelState state = watched.panel->State();
      if (state != watched.state) {
        watched.state = state;
        watched.since = now;
        watched.reported = false;
      }
      const bool sliding = state == TweenPanelState::Opening || state == TweenPanelState::Hiding;
      if (sliding && !watched.reported && now - watched.since > watched.panel->DefaultTimeout + 2 * Frame) {
        Violation(watched.name + (state == TweenPanelState::Opening ? " still Opening " : " still Hiding ") +
                  std::to_string(now - watched.since) + " s into a slide of " +
                  std::to_string(watched.panel->DefaultTimeout) + " s");
        watched.reported = true;
      }
    }
  }

  // A pause that outlives the in-game panel, where its button and the abort button are, could
  // never be undone.
  void CheckResumable() {
    const TweenPanelState hud = _parts.ui->IngamePanels.at(0)->State();
    const bool stuck =
        _world.scene.Clock().TimeScale() == 0 && (hud == TweenPanelState::Hidden || hud == TweenPanelState::Hiding);
    if (stuck && !_stuck) Violation("paused while the in-game panel is gone");
    _stuck = stuck;
  }

  void Violation(const std::string& what) { _violations.Add(_frame, what); }

  std::mt19937_64 _random;
  // What the game writes (its games service's database, say) goes to a folder of the storm's own.
  gptest::TempFolder _data;
  std::int64_t _frame = 0;
  Violations _violations;
  LogWatch _log{_violations, _frame};
  gptest::HeadlessWorld _world;
  StormVideo& _video = gptest::InstallClient<StormVideo>(_world.scene.GetContext());
  game::GameScene _parts = StormScene(_world, _data);
  RunWatch _runs{_world.scene, _frame, _violations};
  std::vector<WatchedPanel> _panels;
  std::vector<platform::Ref<platform::GameObject>> _buttons;
  std::array<bool, platform::KeyCodeCount> _held{};
  std::optional<platform::Vector2> _dragAt;
  std::optional<platform::Vector2> _releaseAt;
  double _pace = 1;
  bool _stuck = false;
  bool _inBackground = false;
  std::int64_t _stretchEnd = 0;
  int _quits = 0;
};

// GP_INPUT_STORM_FRAMES and GP_INPUT_STORM_SEED make the long storm of scripts/stress.
TEST(InputStorm, RandomInputThroughTheRealInputPathKeepsTheGameSound) {
  const std::uint64_t frames = FromEnvironment("GP_INPUT_STORM_FRAMES", 200000);
  const std::uint64_t seed = FromEnvironment("GP_INPUT_STORM_SEED", 20261224);
  InputStorm storm(seed);
  storm.Run(static_cast<std::int64_t>(frames));
  std::cout << "input storm, seed " << seed << ", " << frames << " frames: " << storm.Tally() << "\n";
  EXPECT_EQ(storm.Found().Count(), 0) << "seed " << seed << "\n" << storm.Found().Text();
  // The storm reached what it checks.
  EXPECT_GT(storm.Runs().stops, 0);
  EXPECT_GT(storm.Runs().continues, 0);
  EXPECT_GT(storm.Runs().aborts, 0);
}

}  // namespace
