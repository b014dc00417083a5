/*
 * Builds a small playable run by hand for tests and drives it frame by frame. The constructor
 * fixes the random numbers first, then puts preferences, recording clients, layers and templates
 * in the scene, and only then creates the objects that use them. Build makes the engine, then the
 * stage, then the screens, because each later step stores pointers the earlier ones set. Those
 * pointers are plain ones to objects created through the scene. The CRandom source is the one
 * state shared with the rest of the process, so the destructor resets it. RunDodging closes the
 * loop: it reads throws from the recorder and answers them on the panda.
 */
#include "tests/support/RunScene.h"

#include <memory>
#include <random>
#include <span>
#include <string>

#include "common/runtime/CRandom.h"
#include "common/runtime/EnumMembers.h"
#include "common/runtime/Wiring.h"
#include "game/audio/AudioPlayer.h"
#include "game/flow/BackKey.h"
#include "game/kinds/ThrownKinds.h"
#include "game/run/GameRandom.h"
#include "game/run/PandaCollider.h"
#include "game/run/RunAnalytics.h"
#include "game/run/RunSounds.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Exceptions.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TweenPosition.h"
#include "tests/support/InstalledClient.h"

namespace gptest {
namespace {

using platform::AnimationClip;
using platform::GameObject;
using platform::Vector2;

// SetUpLayers gives these numbers their names in the scene, and BuildStage puts the swipe area on
// SwipeLayer.
constexpr int CollisionR = 8;
constexpr int CollisionL = 9;
constexpr int SwipeLayer = 10;

void SetUpLayers(platform::Scene& scene) {
  platform::PhysicsLayers& layers = scene.System<platform::PhysicsLayers>();
  layers.SetName(CollisionR, "CollisionR");
  layers.SetName(CollisionL, "CollisionL");
  layers.SetName(SwipeLayer, "Swipe");
  // Thrown objects touch the panda only: not each other, not the swipe area.
  for (const int a : {CollisionR, CollisionL}) {
    // The pairs include a layer with itself, so two objects thrown from the same side pass through
    // each other too.
    for (const int b : {CollisionR, CollisionL, SwipeLayer}) layers.SetCollision(a, b, false);
  }
}

void RegisterTemplates(platform::Scene& scene) {
  platform::Templates& templates = scene.System<platform::Templates>();
  for (const game::ThrownKind& kind : game::ThrownKinds) {
    // BreakTemplate builds the same path from the enum's name, so a kind's `name` must match that
    // for the two to meet. The lambda holds a reference to the table's entry, not to a copy made
    // by the loop.
    templates.Register("Prefabs/Balls/" + std::string(kind.name), [&kind](platform::Scene& scene) -> GameObject& {
      GameObject& object = scene.CreateObject("Ball");
      auto& body = object.AddComponent<platform::Rigidbody2D>();
      body.SetMass(2);
      body.SetGravityScale(0);
      auto& area = object.AddComponent<platform::BoxCollider2D>();
      area.SetIsTrigger(true);
      area.SetSize({1, 1});
      // Kind is set once the component has been added, so code that runs during AddComponent does
      // not see it yet.
      object.AddComponent<game::Ball>().Kind = kind.id;
      return object;
    });
  }
}

// Callers pass the clips out of a component's fields, so those fields must be filled before this
// is called.
platform::Animator& AnimatorWith(GameObject& object, std::initializer_list<AnimationClip> clips) {
  auto& animator = object.AddComponent<platform::Animator>();
  for (const AnimationClip& clip : clips) animator.AddClip(clip);
  return animator;
}

// Without an offset the area is centred on its object.
platform::BoxCollider2D& TriggerArea(GameObject& object, Vector2 size, Vector2 offset = {}) {
  auto& area = object.AddComponent<platform::BoxCollider2D>();
  area.SetIsTrigger(true);
  area.SetSize(size);
  area.SetOffset(offset);
  return area;
}

}  // namespace

RunScene::RunScene() {
  DrawAlways(0);
  game::GameRandom::Of(scene).Seed(1);
  // The raw pointer is taken before the move, since `memory` is empty afterwards. StoredProfile
  // reads through it, so it needs the installed store to stay in place.
  auto memory = std::make_unique<platform::MemoryPreferences>();
  prefs = memory.get();
  scene.GetContext().Get<platform::Prefs>().Install(std::move(memory));
  analytics = &InstallClient<AnalyticsRecorder>(scene.GetContext());
  video = &InstallClient<FakeRewardedVideo>(scene.GetContext());
  SetUpLayers(scene);
  RegisterTemplates(scene);
  Build();
}

// The source is static and would otherwise outlast the scene and reach the next test. Two
// RunScenes alive at once share it, and the first to go takes it from the other.
RunScene::~RunScene() { common::CRandom::SetByteSource({}); }

void RunScene::DrawAlways(int value) {
  common::CRandom::SetByteSource([value](std::span<std::uint8_t> bytes) {
    // Writes the value as four bytes, lowest first, and repeats them through longer buffers: 258
    // gives 2, 1, 0, 0, 2, 1, 0, 0.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * (i % 4)));
  });
}

void RunScene::DrawSeeded(std::uint32_t seed) {
  // Shared, so that copies of the function advance one generator; a generator held by value would
  // be copied with its state and repeat its numbers.
  auto generator = std::make_shared<std::mt19937>(seed);
  common::CRandom::SetByteSource([generator](std::span<std::uint8_t> bytes) {
    // Each byte uses up one output of the generator and keeps its low 8 bits, so a four-byte draw
    // advances it by four.
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>((*generator)());
  });
}

void RunScene::BreakTemplate(game::BallId kind) {
  // Registers under the path RegisterTemplates used. The exception comes when the template is
  // instantiated, not from this call, and nothing here puts the working template back.
  scene.System<platform::Templates>().Register(
      "Prefabs/Balls/" + common::EnumName(kind),
      [](platform::Scene&) -> GameObject& { throw platform::ArgumentException("No such template."); });
}

void RunScene::RunDodging(double seconds, int count) {
  // Starts behind the entries already written, so objects thrown before this call are not dodged.
  std::size_t seen = recorder.Entries().size();
  // Pending dodges as the time they are due and the direction, 1 for right and -1 for left. The
  // list is local: an object thrown in the last 0.7 s is counted, but its dodge is dropped when
  // the time runs out.
  std::vector<std::pair<float, int>> dodges;
  const double end = scene.Clock().TimeAsDouble() + seconds;
  while (scene.Clock().TimeAsDouble() < end) {
    Frames(1);
    // One frame can add several entries, or none. `seen` moves past all of them, also past those
    // skipped below, so each is looked at once.
    for (; seen < recorder.Entries().size(); ++seen) {
      const RunRecorder::Entry& entry = recorder.Entries()[seen];
      if (count == 0 || !(entry.text.starts_with("throw ") || entry.text.starts_with("followup "))) continue;
      // "throw Kind 0 ...": the side follows the kind; from the left it flies to the right.
      const std::size_t side = entry.text.find(' ', entry.text.find(' ') + 1) + 1;
      // In "throw Tomato 0 #5" the spaces are at 5 and 12, so the side is the character at 13.
      // This holds as long as a kind's name has no space in it.
      const bool fromLeft = entry.text[side] == '0';
      // An object thrown at 2.0 s is dodged after the first frame whose time has reached 2.7 s.
      dodges.emplace_back(entry.time + 0.7f, fromLeft ? 1 : -1);
      --count;
    }
    // The predicate also acts: it calls the evade for a dodge that is due and removes it, so each
    // is made once. It runs after the frame, so the panda's move shows from the next one.
    std::erase_if(dodges, [this](const std::pair<float, int>& dodge) {
      if (Time() < dodge.first) return false;
      dodge.second > 0 ? panda->EvadeRight() : panda->EvadeLeft();
      return true;
    });
  }
}

std::vector<game::Ball*> RunScene::ThrownObjects() const { return scene.FindObjectsOfType<game::Ball>(); }

game::Profile& RunScene::Profile() const { return scene.GetContext().Get<game::Profile>(); }

game::Profile RunScene::StoredProfile() const {
  std::vector<std::string> wrongKinds;
  // Reads afresh from the store, so changes made to Profile() appear here only once they are
  // saved. Whatever Read puts in `wrongKinds` is dropped.
  return game::Profile::Read(*prefs, wrongKinds);
}

void RunScene::PandaAreas(bool on) {
  for (const auto& area : panda->Colliders) area->SetEnabled(on);
}

void RunScene::Build() {
  // Held until Build returns, so it covers BuildStage, BuildScreens and the wiring check as well.
  const platform::Scene::ConstructionScope construction(scene);
  GameObject& camera = scene.CreateObject("Camera");
  camera.GetTransform().SetPosition({0, 0, -10});
  // The size is half the height: 2 x 10 = 20 units high, and 20 x 540 / 960 = 11.25 wide.
  camera.AddComponent<platform::Camera>().SetOrthographicSize(10);

  GameObject& audio = scene.CreateObject("Audio");
  auto& player = audio.AddComponent<game::AudioPlayer>();
  player.MusicAudioSource = audio.AddComponent<platform::AudioSource>();
  effects = &audio.AddComponent<platform::AudioSource>();
  player.EffectAudioSources.emplace_back(effects);
  player.EffectAudioSourceReserved = audio.AddComponent<platform::AudioSource>();
  // Each pool holds a single clip, so an index taken modulo its length picks that clip whatever
  // CRandom draws.
  player.IngameMusic = {platform::AudioClip::Silence("Tune", 30)};
  player.Swing = {platform::AudioClip::Silence("Swing", 0.2f)};
  player.Hit = {platform::AudioClip::Silence("Hit", 0.2f)};
  player.Fall = {platform::AudioClip::Silence("Fall", 0.2f)};
  player.ItemUnlocked = {platform::AudioClip::Silence("Unlocked", 0.2f)};
  player.NewRecord = platform::AudioClip::Silence("NewRecord", 0.2f);

  engine = &scene.CreateObject("Engine").AddComponent<game::Engine>();
  auto& backKey = engine->Owner().AddComponent<game::BackKey>();
  // The stage comes before the screens, because BuildScreens hands `engine`, `panda` and `stage`
  // to the UI. The back key gets its UI after both, when `ui` is set.
  BuildStage();
  BuildScreens();
  backKey.UI = ui;
  engine->Owner().AddComponent<game::RunAnalytics>();
  engine->Owner().AddComponent<game::RunSounds>();
  engine->Stage = stage;
  engine->Balls = balls;
  engine->Panda = panda;
  engine->Branches = {branches[0], branches[1]};
  engine->Winds = {winds[0], winds[1]};
  // Must stay last: the fields of the engine, the back key and the screens are filled by the steps
  // above.
  common::Wiring::Check(scene);
}

void RunScene::BuildStage() {
  stage = &scene.CreateObject("Stage");
  balls = &scene.CreateObject("Balls", &stage->GetTransform());

  GameObject& pandaObject = scene.CreateObject("Panda", &stage->GetTransform());
  pose = &scene.CreateObject("Pose", &pandaObject.GetTransform());
  GameObject& body = scene.CreateObject("Body", &pandaObject.GetTransform());
  // The areas below are 1 wide and 12 high. Centred at x = -0.5 and 0.5 they cover -1 to 0 and 0
  // to 1, so they meet at the panda's middle.
  panda = &pandaObject.AddComponent<game::Panda>();
  // Left half on the panda's object, right half forwarded.
  panda->Colliders = {&TriggerArea(pandaObject, {1, 12}, {-0.5f, 0}), &TriggerArea(body, {1, 12}, {0.5f, 0})};
  // The right area sits on a child object without a Panda of its own, so this component needs the
  // pointer to reach it.
  body.AddComponent<game::PandaCollider>().Panda = panda;
  panda->StandAnimation = AnimationClip("Stand", 1, true);
  // The lengths come from the header's constants, so a test can count frames from them: 0.4 s at
  // 1/60 s each is 24 frames.
  panda->EvadeAnimation = AnimationClip("Evade", EvadeSeconds);
  panda->HitAnimation = AnimationClip("Hit", HitSeconds);
  panda->FallAnimation = AnimationClip("Fall", FallSeconds);
  panda->Animator = &AnimatorWith(
      pandaObject, {panda->StandAnimation, panda->EvadeAnimation, panda->HitAnimation, panda->FallAnimation});
  // The panda's Stage is the "Pose" object below it, not the scene's `stage`, which goes to the
  // engine and the UI.
  panda->Stage = pose;

  GameObject& beadsObject = scene.CreateObject("Beads", &pandaObject.GetTransform());
  beads = &beadsObject.AddComponent<game::Beads>();
  beads->BeadStandAnimation = AnimationClip("BeadsStand", 1, true);
  beads->BeadFallAnimation = AnimationClip("BeadsFall", BeadFallSeconds);
  beads->BeadAnimator = &AnimatorWith(beadsObject, {beads->BeadStandAnimation, beads->BeadFallAnimation});
  panda->Beads = beads;

  // Index 0 is left and 1 is right, the order in which Build passes them to the engine. The
  // branches hang below the stage, the winds do not.
  for (std::size_t i = 0; i < 2; ++i) {
    GameObject& object = scene.CreateObject(i == 0 ? "BranchL" : "BranchR", &stage->GetTransform());
    object.GetTransform().SetPosition({i == 0 ? -3.0f : 3.0f, 6, 0});
    object.AddComponent<platform::SpriteRenderer>().SetSize({4, 1});
    branches[i] = &object.AddComponent<game::Branch>();
    branches[i]->StandAnimation = AnimationClip("BranchStand", 1, true);
    branches[i]->LeftAnimation = AnimationClip("BranchLeft", SwaySeconds);
    branches[i]->RightAnimation = AnimationClip("BranchRight", SwaySeconds);
    branches[i]->Animator =
        &AnimatorWith(object, {branches[i]->StandAnimation, branches[i]->LeftAnimation, branches[i]->RightAnimation});
    winds[i] = &scene.CreateObject(i == 0 ? "WindL" : "WindR").AddComponent<platform::ParticleSystem>();
  }

  GameObject& swipeArea = scene.CreateObject("SwipeArea");
  swipeArea.SetLayer(SwipeLayer);
  swipeArea.GetTransform().SetPosition({0, -5, 0});
  // Covers x from -6 to 6 and y from -10 to 0: the lower half of the camera's view, and a little
  // more than its width.
  TriggerArea(swipeArea, {12, 10});
  swipe = &swipeArea.AddComponent<game::Swipe>();
  // The methods are named as text, so the compiler does not notice when a rename in Panda leaves
  // these behind.
  swipe->OnLeft = {&pandaObject, "EvadeLeft", std::nullopt};
  swipe->OnRight = {&pandaObject, "EvadeRight", std::nullopt};
}

void RunScene::BuildScreens() {
  GameObject& uiObject = scene.CreateObject("Screens");
  ui = &uiObject.AddComponent<game::UI>();
  ui->Engine = engine;
  ui->Panda = panda;
  ui->Stage = stage;
  // A hidden panel's object is switched off before its TweenPanel is added. The pointer returned
  // goes both to this struct and to the UI.
  const auto panel = [this](const char* name, bool shown) {
    GameObject& object = scene.CreateObject(name, &root.GetTransform());
    object.AddComponent<platform::Panel>();
    object.SetActive(shown);
    return &object.AddComponent<common::TweenPanel>();
  };
  // The scene starts at the menu: these two panels are shown, the others are off.
  menu = panel("Menu", true);
  menuHint = panel("MenuHint", true);
  ingame = panel("Ingame", false);
  continueOffer = panel("Continue", false);
  result = panel("Result", false);
  itemUnlocked = panel("ItemUnlocked", false);
  ui->MenuPanels = {menu, menuHint};
  ui->IngamePanels = {ingame};
  ui->ContinuePanel = continueOffer;
  ui->ResultPanel = result;
  ui->ItemUnlockedPanel = itemUnlocked;

  // T appears only in the return type and cannot be deduced, which is why the calls spell out
  // `operator()<T>`.
  const auto widget = [this]<class T>(const char* name, platform::Transform& parent) -> T* {
    return &scene.CreateObject(name, &parent).AddComponent<T>();
  };
  // Filled in the same order as the UI's list. As children of the in-game panel they are inactive
  // until it is switched on.
  for (std::size_t i = 0; i < hearts.size(); ++i) {
    hearts[i] = widget.operator()<platform::Sprite>("Heart", ingame->GetTransform());
    ui->Hearts.emplace_back(hearts[i]);
  }
  warning = &scene.CreateObject("Warning", &ingame->GetTransform());
  ui->Warning = warning;
  score = widget.operator()<platform::Label>("Score", ingame->GetTransform());
  maxScore = widget.operator()<platform::Label>("MaxScore", result->GetTransform());
  resultScore = widget.operator()<platform::Label>("Result", result->GetTransform());
  unlockedItem = widget.operator()<platform::Sprite>("Item", itemUnlocked->GetTransform());
  soundButton = widget.operator()<platform::Sprite>("Sound", menu->GetTransform());
  ui->Score = score;
  ui->MaxScore = maxScore;
  ui->Result = resultScore;
  newRecord = &scene.CreateObject("NewRecord", &result->GetTransform());
  ui->NewRecord = newRecord;
  ui->UnlockedItem = unlockedItem;
  ui->SoundButton = soundButton;

  // AddButton puts both directly below the root, so no panel hides them. At 150 units wide they
  // span x from 125 to 275 and from -275 to -125, inside the screen's edge at 281.25.
  pauseButton = &AddButton<common::GameButton>("PauseButton", {200, 400});
  abortButton = &AddButton<common::GameButton>("AbortButton", {-200, 400});
  for (common::GameButton* button : {pauseButton, abortButton}) {
    button->TapTimeout = 0;
    button->Listener = ui;
  }
  // Method names on the listener, as text: they must follow a rename in the UI.
  pauseButton->Method = "Pause";
  abortButton->Method = "Abort";
  // The sprite is the one AddButton added before the button. The UI takes a sprite for pausing but
  // the whole object for aborting.
  ui->PauseButton = pauseButton->Get<platform::Sprite>();
  ui->AbortButton = &abortButton->Owner();

  swipeTip = &scene.CreateObject("SwipeTip", &menuHint->GetTransform());
  auto& slide = swipeTip->AddComponent<platform::TweenPosition>();
  slide.From = {-100, 0, 0};
  slide.To = {100, 0, 0};
  slide.SetDuration(0.5f);
  // Off from the start, so the tip does not slide until something enables the tween.
  slide.SetEnabled(false);
  ui->SwipeTip = swipeTip;
}

}  // namespace gptest
