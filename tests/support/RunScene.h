#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/widgets/GameButton.h"
#include "common/widgets/TweenPanel.h"
#include "game/flow/UI.h"
#include "game/kinds/BallId.h"
#include "game/profile/Profile.h"
#include "game/run/Ball.h"
#include "game/run/Beads.h"
#include "game/run/Branch.h"
#include "game/run/Engine.h"
#include "game/run/Panda.h"
#include "game/run/Swipe.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/FakeRewardedVideo.h"
#include "tests/support/RunRecorder.h"
#include "tests/support/UIWorld.h"

namespace gptest {

// The least scene that the run's components need, on a headless UI world of 540 x 960 pixels
// (a camera 20 units high, so the view is 11.25 units wide): the stage with the panda at the
// origin, its two hit areas side by side (the right one through a PandaCollider), the branches,
// the wind effects, the beads and the swipe area; a template for every kind (mass 2, no
// gravity: 20 units a second flat, a little rise, so each reaches the panda about 0.95 s after
// it appears); the panels, buttons, labels and hearts of the screens; an audio player.
//
// Its context is its own: the preferences in memory (so a new profile), an analytics recorder
// and a fake video; the scene's GameRandom is seeded with 1 and CRandom, the process's, always
// draws 0 while it lives. A run recorder listens. No frame has run when the constructor returns.
struct RunScene : UIWorld {
  static constexpr float EvadeSeconds = 0.4f;
  static constexpr float HitSeconds = 0.6f;
  static constexpr float FallSeconds = 1.2f;
  static constexpr float SwaySeconds = 0.5f;
  static constexpr float BeadFallSeconds = 0.8f;
  // Every frame takes 1/60 s.
  static constexpr double Frame = 1.0 / 60.0;

  RunScene();
  ~RunScene();

  // Every CRandom draw gives `value` (so a pool index of value modulo its length).
  static void DrawAlways(int value);
  // CRandom draws from a generator seeded with `seed`.
  static void DrawSeeded(std::uint32_t seed);
  // Instantiating this kind fails as a missing template does.
  void BreakTemplate(game::BallId kind);

  // Frames for `seconds`, dodging the next `count` objects thrown, each 0.7 s after it appears
  // (about 0.25 s before it arrives) in its direction of flight.
  void RunDodging(double seconds, int count);
  // The thrown objects in the scene.
  std::vector<game::Ball*> ThrownObjects() const;
  // The panda's hit areas on or off (off: objects fly through).
  void PandaAreas(bool on);
  // The profile of the scene's context, and the one its preferences hold now.
  game::Profile& Profile() const;
  game::Profile StoredProfile() const;

  platform::MemoryPreferences* prefs = nullptr;
  AnalyticsRecorder* analytics = nullptr;
  FakeRewardedVideo* video = nullptr;
  RunRecorder recorder{scene};

  // The audio player's one effect source.
  platform::AudioSource* effects = nullptr;
  game::Engine* engine = nullptr;
  game::Panda* panda = nullptr;
  game::UI* ui = nullptr;
  game::Beads* beads = nullptr;
  game::Swipe* swipe = nullptr;
  std::array<game::Branch*, 2> branches{};
  std::array<platform::ParticleSystem*, 2> winds{};
  platform::GameObject* stage = nullptr;
  platform::GameObject* balls = nullptr;
  platform::GameObject* pose = nullptr;
  common::TweenPanel* menu = nullptr;
  common::TweenPanel* menuHint = nullptr;
  common::TweenPanel* ingame = nullptr;
  common::TweenPanel* continueOffer = nullptr;
  common::TweenPanel* result = nullptr;
  common::TweenPanel* itemUnlocked = nullptr;
  common::GameButton* pauseButton = nullptr;
  common::GameButton* abortButton = nullptr;
  std::array<platform::Sprite*, 3> hearts{};
  platform::GameObject* warning = nullptr;
  platform::Label* score = nullptr;
  platform::Label* maxScore = nullptr;
  platform::Label* resultScore = nullptr;
  platform::GameObject* newRecord = nullptr;
  platform::Sprite* soundButton = nullptr;
  platform::Sprite* unlockedItem = nullptr;
  platform::GameObject* swipeTip = nullptr;

 private:
  void Build();
  void BuildStage();
  void BuildScreens();
};

}  // namespace gptest
