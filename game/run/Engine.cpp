/*
 * Drives a run as a chain of delayed tasks: Play or Continue schedules the first wind, and each
 * wind schedules the next one and, when it may throw, a throw, until the panda has fallen. The
 * list of throw times decides whether a wind throws, while the count of drawn objects sets both
 * the pace and the pool of kinds. Stop and Abort break the chain by killing the tasks under the
 * engine's Id before they announce the end.
 */
#include "game/run/Engine.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/runtime/CRandom.h"
#include "common/runtime/PrefabsHelper.h"
#include "common/runtime/Wiring.h"
#include "common/tasks/TaskScheduler.h"
#include "game/audio/AudioPlayer.h"
#include "game/kinds/BallPool.h"
#include "game/kinds/ThrownKinds.h"
#include "game/profile/Profile.h"
#include "game/run/Ball.h"
#include "game/run/Branch.h"
#include "game/run/GameRandom.h"
#include "game/run/Later.h"
#include "game/run/Panda.h"
#include "game/run/RunEvents.h"
#include "game/text/Localizer.h"
#include "platform/ui/LocalizationTable.h"
#include "platform/ui/TweenPosition.h"

namespace game {
namespace {

constexpr float FirstWindDelay = 3;
constexpr float ContinueWindDelay = 2;
constexpr float ThrowDelay = 0.5f;
constexpr float FollowUpDelay = 1;
constexpr float BallLifetime = 5;
constexpr float StopDelay = 2;
constexpr float StageDownY = -15;

int Opposite(int side) { return side == 0 ? 1 : 0; }

}  // namespace

std::vector<BallId> Engine::Pool(int progress) {
  // Kinds with their weights, in the order they joined.
  std::vector<std::pair<BallId, int>> weights{{BallPoolTable[0], 1}, {BallPoolTable[1], 1}, {BallPoolTable[2], 1}};
  // Entry k is taken in once progress exceeds 5 * k. At progress 11 the loop takes entries 1 and
  // 2, which adds to weights already in the list, but not yet entry 3.
  for (std::size_t k = 1; k < BallPoolTable.size() && 5 * static_cast<int>(k) < progress; ++k) {
    const auto known = std::find_if(weights.begin(), weights.end(),
                                    [k](const auto& entry) { return entry.first == BallPoolTable[k]; });
    if (known == weights.end()) {
      weights.emplace_back(BallPoolTable[k], 1);
    } else {
      ++known->second;
    }
  }
  std::vector<BallId> pool;
  // A kind of weight 3 fills three slots, so drawing one index is enough to apply the weights.
  for (const auto& [kind, weight] : weights) pool.insert(pool.end(), static_cast<std::size_t>(weight), kind);
  return pool;
}

// Falls from 2 s by 0.01 s per object: 1.5 s at progress 50, and 0.25 s from 175 on.
float Engine::BaseDelay(int progress) { return std::max(0.25f, 2.0f - static_cast<float>(progress) / 100.0f); }

void Engine::Awake() {
  Localizer::Initialize(GetContext().Get<platform::LocalizationTable>());
  // OnFall reaches the engine through this registration; without it a fatal hit would not lead to
  // Stop.
  RunEvents::Of(*this).Listen(*this);
}

void Engine::Start() {
  const bool sound = GetContext().Get<Profile>().Sound.Bool();
  AudioPlayer& audio = *AudioPlayer::Instance(GetScene());
  audio.SetVolume(sound, sound);
  audio.PlayMusic(GameMusic::Ingame);
}

void Engine::OnApplicationPause(bool paused) {
  if (paused) GetContext().Get<Profile>().Save();
}

void Engine::OnApplicationQuit() { GetContext().Get<Profile>().Save(); }

void Engine::Play() {
  Later(*this, FirstWindDelay, [](Engine& engine) { engine.CreateWind(0); });
  Panda->Reset();
  _continue = false;
  _progress = 0;
  _ballTimes.clear();
  RunEvents::Of(*this).OnPlay();
}

void Engine::Continue() {
  const int side = GameRandom::Of(GetScene()).Between(0, 1);
  Later(*this, ContinueWindDelay, [side](Engine& engine) { engine.CreateWind(side); });
  // Set to the lowered position at once, so that the slide up does not depend on how far an
  // earlier slide had come.
  Stage->GetTransform().SetLocalPosition({0, StageDownY, 0});
  SlideStage(0);
  Panda->Continue();
  _continue = true;
  _ballTimes.clear();
  RunEvents::Of(*this).OnContinue();
}

void Engine::Stop(int score) {
  // A wind can be pending for up to 3 s, longer than the 2 s between the fall and this stop. Left
  // alive, it could start a second chain of winds beside the one Continue schedules.
  common::TaskScheduler::Of(GetScene()).Kill({Id});
  Profile& profile = GetContext().Get<Profile>();
  profile.BestScore = std::max(static_cast<std::int64_t>(score), profile.BestScore.Long());
  // Saved at once: a record must survive a crash or a killed process.
  profile.Save();
  SlideStage(StageDownY);
  RunEvents::Of(*this).OnStop(score, _continue);
}

void Engine::Abort() {
  common::TaskScheduler::Of(GetScene()).Kill({Id});
  SlideStage(StageDownY);
  // Taken out of play at once, not only at the end of the frame: the menu that opens in this
  // frame turns the panda's hit areas back on, and an object still there would hit the new panda.
  for (Ball* ball : GetScene().FindObjectsOfType<Ball>()) {
    platform::GameObject& object = ball->Owner();
    object.SetActive(false);
    platform::Destroy(object);
  }
  RunEvents::Of(*this).OnAbort();
}

void Engine::OnFall(BallId /*kind*/) {
  // The task checks only that its owner, the panda, is alive, so the engine is held as a Ref and
  // tested separately. The score is read when the task runs.
  Later(*Panda, StopDelay, [engine = platform::Ref<Engine>(*this)](game::Panda& panda) {
    if (engine) engine->Stop(panda.Score());
  });
}

void Engine::CreateWind(int side) {
  // Returning before the next wind is scheduled ends the chain. With 0 hearts the run still goes
  // on.
  if (Panda->Hearts() < 0) return;
  const float now = Clock().Time();
  // A follow-up's time is listed ahead of the clock and holds back throws until it has passed.
  // After a throw at 10 s with a follow-up, 11 is in the list, so a wind at 10.6 s is announced
  // but throws nothing. An empty list lets the wind throw.
  const bool throws = std::all_of(_ballTimes.begin(), _ballTimes.end(), [now](float time) { return time < now; });
  RunEvents::Of(*this).OnWind(side, !throws);
  if (throws) {
    for (std::size_t i = 0; i < 2; ++i) side == 1 ? Branches[i]->AnimateLeft() : Branches[i]->AnimateRight();
    Winds[side == 1 ? 1 : 0]->Play();
    Later(*this, ThrowDelay, [side](Engine& engine) { engine.CreateBall(side); });
  }
  // Reached whether or not this wind throws. Its own throw is still 0.5 s away and not yet counted
  // in _progress. At progress 100 the next wind comes after 1 to 1.5 s.
  const float delay = BaseDelay(_progress);
  Later(*this, GameRandom::Of(GetScene()).Between(delay, 1.5f * delay),
        [](Engine& engine) { engine.CreateWind(GameRandom::Of(engine.GetScene()).Between(0, 1)); });
}

void Engine::CreateBall(int side) {
  const std::vector<BallId> pool = Pool(_progress);
  const BallId kind = pool[static_cast<std::size_t>(common::CRandom::GetRandom(static_cast<int>(pool.size())))];
  // Created before anything is announced or counted, so an exception here leaves _progress and
  // _ballTimes as they were.
  Ball& ball = CreateBall(kind, side);
  RunEvents::Of(*this).OnThrow(kind, side, false, _progress);
  const float now = Clock().Time();
  if (ScheduleFollowUp(kind, side, ball)) _ballTimes.push_back(now + FollowUpDelay);
  // Raised only after OnThrow, so listeners get the number of objects drawn before this one, 0 for
  // the first of a run.
  ++_progress;
  _ballTimes.push_back(now);
}

bool Engine::ScheduleFollowUp(BallId kind, int side, const Ball& first) {
  const std::optional<FollowUp>& rule = ThrownKind::Of(kind).followUp;
  if (!rule) return false;
  const FollowUp followUp = *rule;
  Later(*this, FollowUpDelay, [followUp, side, first = platform::Ref<const Ball>(first)](Engine& engine) {
    if (engine.Panda->Hearts() < 0) return;
    // A first object that is gone can no longer hit the panda: it counts as missed.
    if (followUp.onlyIfMissed && first && first->Hit()) return;
    const int followUpSide = followUp.opposite ? Opposite(side) : side;
    // This overload neither raises _progress nor schedules anything further, so a follow-up does
    // not lead to another one.
    engine.CreateBall(followUp.kind, followUpSide);
    RunEvents::Of(engine).OnThrow(followUp.kind, followUpSide, true, -1);
  });
  return true;
}

Ball& Engine::CreateBall(BallId ballId, int side) {
  platform::GameObject& object =
      common::PrefabsHelper::Instantiate(GetScene(), "Balls/" + common::EnumName(ballId), &Balls->GetTransform());
  // Scheduled first, so that a template without a Ball does not leave its object for ever.
  platform::Destroy(object, BallLifetime);
  Ball* ball = object.GetComponent<Ball>();
  if (!ball) throw platform::NullReferenceException(object.Name() + " has no Ball.");
  ball->Initialize(side);
  return *ball;
}

void Engine::SlideStage(float y) { platform::TweenPosition::Begin(*Stage, StageSlideSeconds, {0, y, 0}); }

const platform::MessageTable& Engine::Messages() const {
  // Built on the first call and shared by all engines; it ties the message name to the method.
  static const auto table = platform::MessageTable::Of<Engine>({{"Play", &Engine::Play}});
  return table;
}

// The 2 for Branches and Winds matches CreateWind, which indexes elements 0 and 1 of both without
// a check.
void Engine::CheckWiring(common::Wiring& wiring) const {
  wiring.Needs("Engine.Stage", Stage)
      .Needs("Engine.Branches", Branches, 2)
      .Needs("Engine.Winds", Winds, 2)
      .Needs("Engine.Balls", Balls)
      .Needs("Engine.Panda", Panda);
}

}  // namespace game
