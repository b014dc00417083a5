#pragma once

#include <vector>

#include "common/runtime/Script.h"
#include "common/runtime/Wired.h"
#include "game/kinds/BallId.h"
#include "game/run/RunListener.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/base/Ref.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"

namespace game {

class Ball;
class Branch;
class Panda;

// The run driver: starts, continues, stops and aborts a run, and while one is on keeps its pace
// with a chain of winds, each throwing an object (CreateWind, CreateBall). It announces the
// run's events on the scene's RunEvents, where the screens, the sounds and the analytics hear
// them. Its delayed work is TaskScheduler tasks under its Id, so one Kill ends every pending
// wind, throw and follow-up. Also: the localization table at creation, the volumes and the
// music at start, and the profile saved when the application is paused or quits.
class Engine : public common::Script, public common::Wired, public RunListener {
 public:
  // How long the stage takes to slide out of view or back.
  static constexpr float StageSlideSeconds = 0.5f;

  // Set in the scene.
  // The panda's stage, slid down out of view when a run ends and back when it is continued.
  platform::Ref<platform::GameObject> Stage;
  // Two branches, both swaying at every wind that throws.
  std::vector<platform::Ref<Branch>> Branches;
  // Element 0 plays for a throw from the left, element 1 for one from the right.
  std::vector<platform::Ref<platform::ParticleSystem>> Winds;
  // The parent of every thrown object.
  platform::Ref<platform::GameObject> Balls;
  platform::Ref<game::Panda> Panda;

  // A new run: the first wind, from the left, 3 s later.
  void Play();
  // The lost run goes on with no heart to spare, the first wind 2 s later from a random side;
  // the pace and the pool carry on.
  void Continue();
  // Ends the run: pending winds and throws dropped, the best score raised and saved, the stage
  // slid down; the stop is announced with `score` for the result flow.
  void Stop(int score);
  // Ends the run without a result: pending work dropped, the stage slid down, every thrown
  // object out of play at once (it touches nothing more) and removed at the end of the frame.
  void Abort();

  // One wind and the scheduling of the next; nothing once the panda has fallen.
  void CreateWind(int side);
  // One throw of a kind drawn from the pool, with its follow-up if it has one.
  void CreateBall(int side);
  // One thrown object of `ballId` under Balls, launched from `side` and destroyed 5 s later.
  // Throws platform::Exception("Prefab not found: Balls/<kind>") without its template.
  Ball& CreateBall(BallId ballId, int side);

  // The pool seen by a draw after `progress` objects have been drawn in the run: each kind as
  // many times as its weight, kinds in the order they joined.
  static std::vector<BallId> Pool(int progress);
  // The least delay to the next wind after `progress` objects, in seconds: the delay is drawn
  // between this and 1.5 times this.
  static float BaseDelay(int progress);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  const platform::MessageTable& Messages() const override;
  void CheckWiring(common::Wiring& wiring) const override;

 private:
  // The run stops 2 s after the fatal hit, with the score the panda has then. The wait is a
  // task of the panda's, so that its fall on an abort drops it.
  void OnFall(BallId kind) override;

  void SlideStage(float y);
  // Schedules the follow-up of a drawn `kind` that has one; says whether it did.
  bool ScheduleFollowUp(BallId kind, int side, const Ball& first);

  // Objects drawn from the pool in this run; follow-ups do not count. Kept across Continue.
  int _progress = 0;
  // The run has been continued once.
  bool _continue = false;
  // Game times of throws made and of follow-ups announced, since Play or Continue.
  std::vector<float> _ballTimes;
};

}  // namespace game
