#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/runtime/EnumMembers.h"
#include "common/runtime/PrefabsHelper.h"
#include "common/widgets/GameButton.h"
#include "common/widgets/TweenPanel.h"
#include "game/audio/AudioPlayer.h"
#include "game/kinds/ThrownKinds.h"
#include "game/profile/Profile.h"
#include "game/run/Ball.h"
#include "game/run/GameRandom.h"
#include "game/scene/CollisionLayers.h"
#include "game/scene/GameScene.h"
#include "game/scene/Sky.h"
#include "game/scene/SpriteTable.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/localservices/AchievementsScreen.h"
#include "platform/localservices/HouseVideo.h"
#include "platform/localservices/LeaderboardScreen.h"
#include "platform/localservices/LocalGamesService.h"
#include "platform/localservices/ServiceScreen.h"
#include "platform/localservices/ServiceScreenFade.h"
#include "platform/localservices/SignInPrompt.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Application.h"
#include "platform/system/UserAccount.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizationTable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/DesktopServices.h"
#include "tests/support/GameAtlas.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PixelCount.h"
#include "tests/support/TestSettings.h"

namespace {

using game::BallId;

struct NoServices {
  explicit NoServices(platform::Scene&) {}
};

// The game's scene on the headless backend, in a context of its own (its preferences in
// memory), started, with `Services` made before it is built: the service clients it starts
// with. The scene's GameRandom is seeded with 1.
template <class Services>
struct SceneWith : ::testing::Test {
  gptest::HeadlessWorld world;
  Services services{world.scene};
  game::GameScene parts = (game::GameRandom::Of(world.scene).Seed(1), game::GameScene::Build(world.scene));

  SceneWith() { world.Frames(2); }

  // Throws with the name, so a misspelt or absent object fails its test with a clear message and
  // not through a null reference.
  platform::GameObject& Find(std::string_view name) {
    platform::GameObject* object = world.scene.FindObject(name);
    if (!object) throw std::runtime_error("no object " + std::string(name));
    return *object;
  }
  // Where an object of the UI lies, in UI units.
  platform::Vector2 At(std::string_view name) {
    // Positions are kept in world space; taking them into the UI root's space gives the units that
    // UIToScreen expects.
    return parts.ui->GetTransform().InverseTransformPoint(Find(name).GetTransform().Position()).XY();
  }
  // The press and the release fall in separate frames, as a player's would, so the game sees both.
  // The place is worked out once, before the press, and used for the release too, even if the
  // object has moved meanwhile.
  void Tap(std::string_view name) {
    const platform::Vector2 pixels = platform::UIRoot::UIToScreen(At(name));
    world.Input().PointerDown(pixels);
    world.Frames(1);
    world.Input().PointerUp(pixels);
    world.Frames(1);
  }
  void Key(platform::KeyCode key) {
    world.Input().Tap(key);
    world.Frames(2);
  }
  common::TweenPanelState State(const platform::Ref<common::TweenPanel>& panel) { return panel->State(); }
};

using SceneFixture = SceneWith<NoServices>;

// Taken from the enum's own table, so a kind added there is tested without a change here.
std::vector<BallId> AllKinds() {
  std::vector<BallId> kinds;
  for (const auto& [name, kind] : common::EnumMembers<BallId>::Values) kinds.push_back(kind);
  return kinds;
}

TEST_F(SceneFixture, EveryKindHasATemplateWithItsSpriteItsFlightATriggerAndABallOfItsKind) {
  const auto art = game::SpriteTable::Entries();
  for (const game::ThrownKind& kind : game::ThrownKinds) {
    const std::string name(kind.name);
    SCOPED_TRACE(name);
    ASSERT_TRUE(world.scene.System<platform::Templates>().Has("Prefabs/Balls/" + name));
    platform::GameObject& object =
        common::PrefabsHelper::Instantiate(world.scene, "Balls/" + name, &parts.field.balls->GetTransform());
    EXPECT_EQ(object.Name(), "Balls/" + name);
    const auto* ball = object.GetComponent<game::Ball>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Kind, kind.id);
    EXPECT_EQ(ball->Torque, kind.flight.torque);
    const auto* body = object.GetComponent<platform::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mass(), kind.flight.mass);
    EXPECT_EQ(body->GravityScale(), kind.flight.gravityScale);
    EXPECT_EQ(body->Drag(), kind.flight.drag);
    const auto* trigger = object.GetComponent<platform::Collider2D>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->IsTrigger());
    const auto* sprite = object.GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SpriteName(), name);
    EXPECT_TRUE(std::any_of(art.begin(), art.end(), [&](const platform::SpriteArt& a) { return a.name == name; }));
  }
}

// Each moment's list holds that moment's effects: the run's sounds play whatever the lists
// hold, so a list given another's clips would swing at a hit.
TEST_F(SceneFixture, TheAudioPlayersEffectListsHoldTheirOwnEffects) {
  const game::AudioPlayer& audio = *game::AudioPlayer::Instance(world.scene);
  const std::pair<const game::AudioPlayer::ClipList*, std::string> lists[] = {
      {&audio.Swing, "Swing"}, {&audio.Hit, "Hit"}, {&audio.Fall, "Fall"}, {&audio.ItemUnlocked, "ItemUnlocked"}};
  for (const auto& [clips, family] : lists) {
    SCOPED_TRACE(family);
    ASSERT_FALSE(clips->empty());
    for (const platform::AudioClipRef& clip : *clips) {
      EXPECT_EQ(clip->Name().substr(0, clip->Name().find_first_of("0123456789")), family) << clip->Name();
    }
  }
}

// Every kind, from either side and at either end of the random lift, reaches one of the
// panda's hit areas about a second after it appears at x = +/-20 of the parent.
TEST_F(SceneFixture, EveryKindReachesThePandaAboutOneSecondAfterItAppears) {
  game::Panda& panda = *parts.field.panda;
  platform::Transform& camera = parts.camera->GetTransform();
  const platform::Vector3 rest = camera.Position();
  float shaken = 0;
  for (const BallId kind : AllKinds()) {
    for (const int side : {0, 1}) {
      for (const float lift : {0.0f, 150.0f, 299.0f}) {
        SCOPED_TRACE(common::EnumName(kind) + " side " + std::to_string(side) + " lift " + std::to_string(lift));
        panda.Reset();
        world.Frames(1);
        // The launch draws its lift from GameRandom: the same seed again tells which, so that
        // the test can replace it with the lift it wants.
        game::GameRandom& random = game::GameRandom::Of(world.scene);
        random.Seed(5);
        const int drawn = random.Between(0, 299);
        random.Seed(5);
        game::Ball& ball = parts.engine->CreateBall(kind, side);
        ball.Owner().GetComponent<platform::Rigidbody2D>()->AddForce({0, lift - static_cast<float>(drawn)});
        const int hearts = panda.Hearts();
        const float start = world.Time();
        float reached = -1;
        for (int frame = 0; frame < 120 && reached < 0; ++frame) {
          world.Frames(1);
          if (panda.Hearts() < hearts) reached = world.Time() - start;
        }
        EXPECT_GT(reached, 0.85f);
        EXPECT_LT(reached, 1.15f);
        platform::Destroy(ball.Owner());
        for (int frame = 0; frame < 40; ++frame) {
          world.Frames(1);
          shaken = std::max(shaken, std::abs(camera.Position().x - rest.x));
        }
      }
    }
  }
  // Every hit shakes the view a little, and it comes back to rest.
  EXPECT_GT(shaken, 0.02f);
  EXPECT_LT(shaken, 0.2f);
  EXPECT_EQ(camera.Position().x, rest.x);
  EXPECT_EQ(camera.Position().y, rest.y);
}

TEST_F(SceneFixture, ThrownObjectsTouchOnlyThePandaAndEachSideHasItsLayer) {
  using game::CollisionLayers;
  const platform::PhysicsLayers& layers = world.scene.System<platform::PhysicsLayers>();
  EXPECT_EQ(layers.NameToLayer("CollisionR"), CollisionLayers::Right);
  EXPECT_EQ(layers.NameToLayer("CollisionL"), CollisionLayers::Left);
  for (const auto& area : parts.field.panda->Colliders) EXPECT_EQ(area->Owner().Layer(), CollisionLayers::Panda);
  struct Pair {
    int a, b;
    bool touch;
  };
  for (const Pair& pair : std::initializer_list<Pair>{{CollisionLayers::Right, CollisionLayers::Panda, true},
                                                      {CollisionLayers::Left, CollisionLayers::Panda, true},
                                                      {CollisionLayers::Right, CollisionLayers::Left, false},
                                                      {CollisionLayers::Right, CollisionLayers::Right, false},
                                                      {CollisionLayers::Left, CollisionLayers::Left, false},
                                                      {CollisionLayers::Left, 0, false},
                                                      {CollisionLayers::Swipe, CollisionLayers::Right, false},
                                                      {CollisionLayers::Swipe, CollisionLayers::Panda, false}}) {
    EXPECT_EQ(layers.Collides(pair.a, pair.b), pair.touch) << pair.a << " and " << pair.b;
  }
}

TEST_F(SceneFixture, EveryButtonCallsItsOperationOnEngineOrUI) {
  struct Binding {
    const char* button;
    bool onEngine;
    const char* method;
  };
  const std::vector<Binding> bindings{{"PlayButton", true, "Play"},
                                      {"PauseButton", false, "Pause"},
                                      {"ResumeButton", false, "Resume"},
                                      {"AbortButton", false, "Abort"},
                                      {"CloseButton", false, "CloseItemUnlocked"},
                                      {"MenuButton", false, "ReturnToMenu"},
                                      {"SoundButton", false, "Mute"},
                                      {"RateButton", false, "Rate"},
                                      {"LeaderboardButton", false, "OpenLeaderboard"},
                                      {"AchievementsButton", false, "OpenAchievements"},
                                      {"WatchButton", false, "ShowAds"},
                                      {"Continue.NoThanks", false, "SkipAds"}};
  std::size_t buttons = 0;
  for (const auto& object : world.scene.Objects()) buttons += object->GetComponents<common::GameButton>().size();
  EXPECT_EQ(buttons, bindings.size());
  for (const Binding& binding : bindings) {
    SCOPED_TRACE(binding.button);
    // Hidden panels are inactive: look below them too.
    platform::GameObject* object = nullptr;
    for (const auto& candidate : world.scene.Objects()) {
      if (candidate->Name() == binding.button && candidate->GetComponent<common::GameButton>())
        object = candidate.get();
    }
    ASSERT_NE(object, nullptr);
    const auto& button = *object->GetComponent<common::GameButton>();
    const common::Script* expected = binding.onEngine ? static_cast<common::Script*>(parts.engine) : parts.ui;
    EXPECT_EQ(button.Listener.Get(), expected);
    EXPECT_EQ(button.Method, binding.method);
    EXPECT_NE(expected->Messages().Find(binding.method), nullptr) << "the listener has the operation";
  }
  // The swipes reach the panda's dodges.
  EXPECT_EQ(parts.field.swipe->OnLeft.Target.Get(), &parts.field.panda->Owner());
  EXPECT_EQ(parts.field.swipe->OnLeft.Method, "EvadeLeft");
  EXPECT_EQ(parts.field.swipe->OnRight.Method, "EvadeRight");
}

// A run played with the pointer and the keys: play, a swipe, pause and resume, the end of the
// run through the item and result cards, and back to the menu.
TEST_F(SceneFixture, APlayerGoesThroughEveryScreenWithThePointerAndTheKeys) {
  game::UI& ui = *parts.ui;
  // Gives the menu's panels time to slide in, since their buttons answer only once they stand
  // open.
  world.Seconds(1);
  ASSERT_EQ(State(ui.MenuPanels[0]), common::TweenPanelState::Opened);
  Tap("PlayButton");
  world.Seconds(1.2);
  ASSERT_EQ(State(ui.IngamePanels[0]), common::TweenPanelState::Opened);

  const platform::Vector2 from = platform::UIRoot::UIToScreen({100, -100});
  world.Input().PointerDown(from);
  world.Frames(1);
  world.Input().PointerMove(from + platform::Vector2(-120, 0));
  world.Frames(1);
  // The dodge has begun while the pointer is still down: moving 120 pixels to the left is enough,
  // without the release.
  EXPECT_EQ(parts.field.panda->Animator->CurrentState(), "PandaEvade");
  world.Input().PointerUp(from + platform::Vector2(-120, 0));
  world.Frames(1);

  Tap("PauseButton");
  world.Frames(1);
  EXPECT_EQ(world.scene.Clock().TimeScale(), 0);
  // What is switched on and off is the first child, not PauseVeil itself.
  EXPECT_TRUE(Find("PauseVeil").GetTransform().Child(0).Owner().ActiveSelf()) << "the veil dims the run";
  // Time stands still during the pause, so this also shows that keys and buttons work at a time
  // scale of 0.
  Key(platform::KeyCode::Space);
  world.Frames(1);
  EXPECT_EQ(world.scene.Clock().TimeScale(), 1);
  EXPECT_FALSE(Find("PauseVeil").GetTransform().Child(0).Owner().ActiveSelf());

  // Ends the run directly with 4 points, which spares the test the wait for a loss and fixes the
  // score.
  parts.engine->Stop(4);
  world.Seconds(1);
  ASSERT_EQ(State(ui.ItemUnlockedPanel), common::TweenPanelState::Opened);
  Key(platform::KeyCode::Return);
  world.Seconds(1);
  ASSERT_EQ(State(ui.ResultPanel), common::TweenPanelState::Opened);
  // The profile is fresh, so these 4 points are also the best score.
  EXPECT_EQ(ui.MaxScore->Text(), "MAX: 4");
  Tap("MenuButton");
  world.Seconds(1);
  EXPECT_EQ(State(ui.MenuPanels[0]), common::TweenPanelState::Opened);
  // The menu's play key starts the next run.
  Key(platform::KeyCode::Return);
  // Two frames after the key the menu is still on its way out; Hiding is enough to show that the
  // run was started.
  EXPECT_EQ(State(ui.MenuPanels[0]), common::TweenPanelState::Hiding);
}

// The paused run goes on by the veil's large button, by Space and by Return, and each of them
// leaves it going on.
TEST_F(SceneFixture, ThePauseVeilsButtonSpaceAndReturnEachResume) {
  game::UI& ui = *parts.ui;
  world.Seconds(1);
  Tap("PlayButton");
  world.Seconds(1.2);
  ASSERT_EQ(State(ui.IngamePanels[0]), common::TweenPanelState::Opened);
  const platform::GameObject& veil = Find("PauseVeil").GetTransform().Child(0).Owner();
  const std::vector<std::pair<const char*, std::function<void()>>> ways{
      {"the button", [&] { Tap("ResumeButton"); }},
      {"Space", [&] { Key(platform::KeyCode::Space); }},
      {"Return", [&] { Key(platform::KeyCode::Return); }},
  };
  for (const auto& [way, resume] : ways) {
    SCOPED_TRACE(way);
    Tap("PauseButton");
    world.Frames(1);
    ASSERT_TRUE(veil.ActiveSelf());
    EXPECT_EQ(At("ResumeButton").x, 0) << "centred on the veil";
    resume();
    world.Frames(1);
    EXPECT_EQ(world.scene.Clock().TimeScale(), 1);
    EXPECT_EQ(ui.PauseButton->SpriteName(), "Pause");
    EXPECT_FALSE(veil.ActiveSelf());
    world.Seconds(0.5);
    EXPECT_EQ(world.scene.Clock().TimeScale(), 1) << "and stays going on";
  }
}

// A rate that opens no page (here the link is refused) says so at the top of the screen, in
// the player's language.
TEST_F(SceneFixture, ARateThatOpensNoPageSaysSoOnScreen) {
  const gptest::LogCapture log;
  gptest::UseSettings(world.scene.GetContext(), R"({"StoreLink": "http://example.org/store"})");
  platform::LocalizationTable& table = world.scene.GetContext().Get<platform::LocalizationTable>();
  world.Seconds(1);
  const platform::GameObject& card = Find("Notice").GetTransform().Child(0).Owner();
  EXPECT_FALSE(card.ActiveSelf());
  for (const auto& [language, text] :
       {std::pair{"English", "The link could not be opened"}, {"Russian", "Не удалось открыть ссылку"}}) {
    table.SetLanguage(language);
    Tap("RateButton");
    world.Seconds(0.5);
    ASSERT_TRUE(card.ActiveSelf()) << language;
    const platform::GameObject& line = Find("LinkFailed");
    EXPECT_TRUE(line.ActiveInHierarchy());
    EXPECT_EQ(line.GetComponent<platform::Label>()->Text(), text);
    EXPECT_EQ(world.scene.FindObject("SaveFailed"), nullptr) << "the line of failed saves is not shown";
  }
}

TEST_F(SceneFixture, KeysReachOnlyButtonsOfPanelsThatStandOpen) {
  game::UI& ui = *parts.ui;
  world.Seconds(1);
  Tap("PlayButton");
  // The in-game panels are still sliding in: the pause key does nothing yet.
  world.Frames(3);
  Key(platform::KeyCode::Space);
  // Had the key reached the pause button, the time scale would be 0, as in the test above.
  EXPECT_EQ(world.scene.Clock().TimeScale(), 1);
  world.Seconds(1);
  ASSERT_EQ(State(ui.IngamePanels[0]), common::TweenPanelState::Opened);
  // Return belongs to hidden cards now: nothing happens.
  Key(platform::KeyCode::Return);
  EXPECT_EQ(State(ui.ResultPanel), common::TweenPanelState::Hidden);
  EXPECT_EQ(State(ui.IngamePanels[0]), common::TweenPanelState::Opened);
}

// With every heart lost, as at the last chance, the row still shows an empty heart in each
// place: its dark outline, and no red.
TEST_F(SceneFixture, AtTheLastChanceTheRowShowsAnEmptyHeartInEachPlace) {
  platform::RenderTexture target{platform::Screen::DefaultWidth, platform::Screen::DefaultHeight};
  parts.camera->SetTargetTexture(&target);
  gptest::UseGameAtlas(world.scene);
  world.Seconds(1);
  Tap("PlayButton");
  world.Seconds(1);
  const auto place = [&](int i) {
    const platform::Vector2 at =
        At("Hearts") + parts.ui->Hearts[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().XY();
    const float pixels = target.Height() / 1000.0f;
    return std::pair{static_cast<int>(target.Width() / 2 + at.x * pixels),
                     static_cast<int>(target.Height() / 2 - at.y * pixels)};
  };
  const auto count = [&](const platform::Image& image, int i, auto test) {
    const auto [x, y] = place(i);
    return gptest::CountPixels(image, x - 25, y - 25, x + 25, y + 25, test);
  };
  const auto outline = [](const platform::Color& c) { return c.r < 0.2f && c.g < 0.3f && c.b < 0.4f; };
  const auto red = [](const platform::Color& c) { return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f; };

  parts.camera->Render();
  const platform::Image full = target.ReadPixels();
  parts.ui->UpdateHearts(0);
  parts.camera->Render();
  const platform::Image none = target.ReadPixels();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(count(full, i, red), 800);
    EXPECT_GT(count(none, i, outline), 250);
    EXPECT_EQ(count(none, i, red), 0);
  }
  parts.camera->SetTargetTexture(nullptr);
}

using gptest::DesktopServices;

struct DesktopScene : SceneWith<DesktopServices> {
  bool Opened(const platform::Ref<common::TweenPanel>& panel) {
    return State(panel) == common::TweenPanelState::Opened;
  }
};

// How much of a panda shows on the perch, and whether the perch is in view: the world that
// stands behind the cards after a run.
struct World {
  float pandaOnPerch = 0;
  bool perchInView = false;
};

World SeenWorld(const platform::Scene& scene, const platform::Camera& camera) {
  const platform::Vector3 view = camera.GetTransform().Position();
  const auto inView = [&view](platform::Vector3 at) { return std::abs(at.y - view.y) < game::Sky::HalfHeight; };
  World seen;
  for (const auto* sprite : scene.FindObjectsOfType<platform::SpriteRenderer>()) {
    if (!sprite->Enabled()) continue;
    const platform::Vector3 at = sprite->GetTransform().Position();
    if (sprite->SpriteName() == "Branch") seen.perchInView = inView(at);
    // The body's centre between the perch's top and the panda's standing height.
    if (sprite->SpriteName() == "PandaBody" && std::abs(at.x) < 2 && at.y > -2.2f && at.y < 0 && inView(at))
      seen.pandaOnPerch += sprite->GetColor().a;
  }
  return seen;
}

// The run is lost by standing still; the offer brings the house video, which the back key
// skips; the video watched to its end continues the run, and the next loss has no offer.
TEST_F(DesktopScene, ALostRunIsContinuedOnceAfterTheHouseVideo) {
  game::UI& ui = *parts.ui;
  world.Seconds(1);
  Key(platform::KeyCode::Return);
  ASSERT_TRUE(world.RunUntil([&] { return Opened(ui.ContinuePanel); }, 40));
  EXPECT_EQ(services.Events("Score"), 1);

  Key(platform::KeyCode::Return);
  ASSERT_TRUE(world.RunUntil([&] { return services.Video().Showing(); }, 1.1));
  world.Seconds(1);
  Key(platform::KeyCode::Escape);
  EXPECT_FALSE(services.Video().Showing() && !services.Video().Showing()->Closing());
  EXPECT_FALSE(platform::Application::QuitRequested());
  ASSERT_TRUE(world.RunUntil([&] { return Opened(ui.ContinuePanel); }, 1.6));
  EXPECT_EQ(services.Events("AdWatch"), 0) << "skipped";

  Tap("WatchButton");
  ASSERT_TRUE(world.RunUntil([&] { return services.Video().Showing(); }, 1.1));
  ASSERT_TRUE(world.RunUntil([&] { return services.Events("AdWatch") == 1; }, 7));
  EXPECT_FALSE(Opened(ui.IngamePanels[0]));
  ASSERT_TRUE(world.RunUntil([&] { return Opened(ui.IngamePanels[0]); }, 2));
  EXPECT_EQ(parts.field.panda->Hearts(), 0) << "no heart to spare";

  ASSERT_TRUE(world.RunUntil([&] { return Opened(ui.ItemUnlockedPanel) || Opened(ui.ContinuePanel); }, 20));
  EXPECT_TRUE(Opened(ui.ItemUnlockedPanel));
  EXPECT_EQ(State(ui.ContinuePanel), common::TweenPanelState::Hidden);
  EXPECT_EQ(services.Events("Score"), 2);
  EXPECT_EQ(services.Events("Play"), 1);
}

// From the moment the offer is up, through the video and back into the run, and on the item
// and result cards, the world stays behind them: the perch in view and a panda on it.
TEST_F(DesktopScene, ThePerchAndAPandaStandBehindEveryCardAfterARun) {
  game::UI& ui = *parts.ui;
  int checked = 0;
  std::vector<double> bare;
  const auto worldShown = [&] {
    const World seen = SeenWorld(world.scene, *parts.camera);
    if (!seen.perchInView || std::abs(seen.pandaOnPerch - 1) > 0.01f) bare.push_back(world.Time());
    ++checked;
    return false;
  };
  world.Seconds(1);
  Key(platform::KeyCode::Return);
  ASSERT_TRUE(world.RunUntil([&] { return Opened(ui.ContinuePanel); }, 40));
  Tap("WatchButton");
  world.RunUntil([&] { return Opened(ui.IngamePanels[0]) || worldShown(); }, 10);
  ASSERT_TRUE(Opened(ui.IngamePanels[0]));

  ASSERT_TRUE(world.RunUntil([&] { return Opened(ui.ItemUnlockedPanel); }, 20));
  worldShown();
  Key(platform::KeyCode::Return);
  world.RunUntil([&] { return Opened(ui.ResultPanel) || worldShown(); }, 2);
  ASSERT_TRUE(Opened(ui.ResultPanel));
  worldShown();
  EXPECT_GT(checked, 60 * 5) << "the offer's video and the moments around it";
  EXPECT_TRUE(bare.empty()) << bare.size() << " frames without the perch and its panda, the first at " << bare[0];
}

// How much the services' veils dim the game behind them, all of them together (the pause
// veil has a colour of its own).
float Dimming(const platform::Scene& scene) {
  const platform::Color veil = platform::ServiceScreen::VeilColor;
  float through = 1;
  for (const auto* sprite : scene.FindObjectsOfType<platform::Sprite>()) {
    const platform::Color& color = sprite->GetColor();
    const bool isVeil = sprite->Owner().Name() == "Veil" && color.r == veil.r && color.g == veil.g && color.b == veil.b;
    if (sprite->Enabled() && isVeil) through *= 1 - color.a;
  }
  return 1 - through;
}

// From the sign-in straight to the board the menu stays under one veil, never uncovered and
// never dimmed twice; once the board is closed, the veil lifts.
TEST_F(DesktopScene, FromTheSignInToTheBoardTheMenuStaysUnderTheVeil) {
  const float veil = platform::ServiceScreen::VeilColor.a;
  world.Seconds(1);
  Tap("LeaderboardButton");
  ASSERT_TRUE(world.RunUntil([&] { return services.Games().Prompt(); }, 0.5));
  world.Seconds(platform::ServiceScreen::FadeInSeconds);
  EXPECT_NEAR(Dimming(world.scene), veil, 1e-3);

  world.Input().Tap(platform::KeyCode::Return);
  std::vector<float> between;
  ASSERT_TRUE(world.RunUntil(
      [&] {
        between.push_back(Dimming(world.scene));
        return services.Games().Leaderboard();
      },
      0.5));
  world.Seconds(platform::ServiceScreen::FadeInSeconds);
  between.push_back(Dimming(world.scene));
  EXPECT_GT(between.size(), 3u) << "the answers come in later frames";
  for (const float dimming : between) EXPECT_NEAR(dimming, veil, 1e-3);

  Key(platform::KeyCode::Escape);
  world.Seconds(platform::ServiceScreenFade::Seconds);
  EXPECT_EQ(Dimming(world.scene), 0);
}

// The sign-in prompt, the leaderboard and the achievements over the menu: each takes the
// keys that answer or close it, which never reach the menu underneath.
TEST_F(DesktopScene, TheMenuOpensTheLeaderboardAndTheAchievementsWithThePlayersOwnData) {
  game::Profile& profile = world.scene.GetContext().Get<game::Profile>();
  profile.BestScore = std::int64_t{42};
  profile.UnlockedItems = {BallId::Hammer, BallId::Beach};
  world.Seconds(1);
  const auto texts = [this](const platform::Component* screen) {
    std::vector<std::string> found;
    for (const auto* label : world.scene.FindObjectsOfType<platform::Label>()) {
      if (screen && label->GetTransform().IsChildOf(screen->GetTransform())) found.push_back(label->Text());
    }
    return found;
  };

  Tap("LeaderboardButton");
  ASSERT_TRUE(world.RunUntil([&] { return services.Games().Prompt(); }, 0.5));
  Key(platform::KeyCode::Return);
  ASSERT_TRUE(world.RunUntil([&] { return services.Games().Leaderboard(); }, 0.5));
  EXPECT_TRUE(Opened(parts.ui->MenuPanels[0])) << "Return answered the prompt only";
  const std::vector<std::string> board = texts(services.Games().Leaderboard());
  EXPECT_NE(std::find(board.begin(), board.end(), "42"), board.end());
  EXPECT_NE(std::find(board.begin(), board.end(), platform::UserAccount::Current().shownName), board.end());
  EXPECT_EQ(services.Events("PostScores"), 1);
  Key(platform::KeyCode::Escape);
  EXPECT_FALSE(services.Games().Leaderboard());
  EXPECT_FALSE(platform::Application::QuitRequested()) << "Escape closed the board only";

  // Past the buttons' shared tap guard.
  world.Seconds(0.3);
  Tap("AchievementsButton");
  ASSERT_TRUE(world.RunUntil([&] { return services.Games().Achievements(); }, 0.5));
  const platform::AchievementsScreen& achievements = *services.Games().Achievements();
  for (const auto& entry : services.Games().DefaultConfiguration().catalogue.achievements) {
    EXPECT_EQ(achievements.IsUnlocked(entry), entry.spriteName == "Hammer" || entry.spriteName == "Beach")
        << entry.spriteName;
  }
  const std::vector<std::string> cells = texts(services.Games().Achievements());
  EXPECT_NE(std::find(cells.begin(), cells.end(), "2 of 20 unlocked"), cells.end());
  EXPECT_EQ(services.Events("PostAchievements"), 1);
  Key(platform::KeyCode::Return);
  EXPECT_FALSE(services.Games().Achievements());
  EXPECT_TRUE(Opened(parts.ui->MenuPanels[0])) << "Return closed the achievements only";

  // The achievements' close button lies over the menu's leaderboard button: a tap closes the
  // screen and presses nothing underneath.
  world.Seconds(0.3);
  Tap("AchievementsButton");
  ASSERT_TRUE(world.RunUntil([&] { return services.Games().Achievements(); }, 0.5));
  world.Seconds(0.3);
  Tap("LeaderboardButton");
  EXPECT_FALSE(services.Games().Achievements());
  world.Seconds(0.5);
  EXPECT_FALSE(services.Games().Leaderboard());
  EXPECT_EQ(services.Events("PostScores"), 1);

  Key(platform::KeyCode::Escape);
  EXPECT_TRUE(platform::Application::QuitRequested()) << "the menu has its keys back";
  platform::Application::ClearQuitRequest();
}

}  // namespace
