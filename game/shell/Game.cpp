#include "game/shell/Game.h"

#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "game/profile/Profile.h"
#include "game/scene/GameScene.h"
#include "game/scene/SpriteTable.h"
#include "game/services/GameServiceIds.h"
#include "game/shell/AfterFirstFrame.h"
#include "game/shell/PlayScript.h"
#include "game/shell/ScriptedWindow.h"
#include "game/shell/SuspendingBackend.h"
#include "game/sound/GameSounds.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/core/Context.h"
#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/PacedBackend.h"
#include "platform/core/PauseWhenHidden.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/localservices/LocalServices.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/render/FontFiles.h"
#include "platform/render/Png.h"
#include "platform/render/SceneAtlas.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/WindowBackend.h"
#include "platform/system/Application.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Settings.h"
#include "platform/system/SystemInfo.h"
#include "platform/text/Culture.h"

namespace game {
namespace {

// With vsync on, a player's frames are capped a little above the display's refresh rate, so
// that the cap never holds back a present the display has already paced (a rate SDL rounds to
// a whole number, the jitter of its wake-ups) and catches only presents that do not wait.
constexpr double VsyncCapHeadroom = 1.05;

// Runs `work` on a thread of its own. A failure there is left to the first use on the main
// thread, which does the work again and reports it.
template <class Work>
std::jthread InBackground(Work work) {
  return std::jthread([work] {
    try {
      work();
    } catch (const std::exception&) {
    }
  });
}

// A database that cannot be opened (another process holds it locked, the folder is read-only
// and has none) leaves the game on preferences in memory, which it plays with. Their flushes
// fail, so that every save is reported as failed, never taken for done, and nothing is
// written over a stored profile that was never read.
void InstallPreferences(platform::Prefs& prefs, const std::filesystem::path& dataFolder) {
  try {
    prefs.Install(std::make_unique<platform::SqlitePreferences>(dataFolder / Game::PreferencesFile));
  } catch (const std::exception& error) {
    platform::Log::Error(std::string(error.what()) + " (progress made now will not be kept)");
    auto standIn = std::make_unique<platform::MemoryPreferences>();
    standIn->FailFlushes(true, "The preferences database could not be opened when the game started.");
    prefs.Install(std::move(standIn));
  }
}

// What the game keeps for the process, apart from the window, the sound and the data folder
// (chosen already): the number culture, the settings, the preferences database, the local services and the
// stored profile (loaded, or kept aside when it cannot be decoded).
void SetUp(platform::Context& context) {
  platform::Culture::SetCurrent(platform::SystemInfo::NumberCulture());
  const platform::DataFolder& dataFolder = context.Get<platform::DataFolder>();
  platform::Log::Info("Assets in " + platform::Resources::AssetsFolder().string() + ", data in " +
                      dataFolder.Path().string());
  context.Get<platform::Settings>() = platform::Settings::Load(dataFolder.Path());
  InstallPreferences(context.Get<platform::Prefs>(), dataFolder.Path());
  platform::LocalServices::Install(context, context.Get<GameServiceIds>().Catalogue(),
                                   SpriteTable::ForServiceScreens());
  context.Get<Profile>();
}

using Atlas = std::shared_future<platform::SpriteAtlas>;

// The game's scene, drawn from `atlas`; Engine in it saves the profile when the application
// is paused or quits.
GameScene Populate(platform::Scene& scene, const GameSettings& settings, const Atlas& atlas) {
  scene.System<platform::SceneAtlas>().Use(atlas);
  return GameScene::Build(scene, DebugSwitches::Read(scene.GetContext().Get<platform::Settings>(), settings.debug));
}

int RunHeadless(platform::Context& context, const GameSettings& settings, const Atlas& atlas) {
  SetUp(context);
  platform::Scene scene(context);
  Populate(scene, settings, atlas);
  platform::HeadlessBackend backend;
  platform::GameLoop loop(scene, backend);
  loop.Run(settings.frames);
  return 0;
}

int RunInWindow(platform::Context& context, const GameSettings& settings, std::optional<PlayScript> script,
                const Atlas& atlas) {
  // The window and its renderer come up here (most of a start) while the rest of the set-up,
  // which touches neither, is done on a thread of its own. The text font is looked up there
  // too, for the first labels drawn.
  std::future<void> setUp = std::async(std::launch::async, [&context] {
    SetUp(context);
    platform::FontFiles::Text();
  });
  std::unique_ptr<platform::WindowBackend> window;
  try {
    platform::WindowOptions options;
    options.title = "Gust Panda";
    options.width = settings.windowWidth;
    options.height = settings.windowHeight;
    options.keepLastFrame = settings.screenshot.has_value();
    // A scripted play draws as fast as it can, in frames of a fixed length.
    options.vsync = settings.vsync && !script;
    window = std::make_unique<platform::WindowBackend>(options);
  } catch (const std::exception& error) {
    setUp.get();
    std::fprintf(stderr, "gustpanda: %s\n", error.what());
    return 1;
  }
  setUp.get();
  platform::Scene scene(context);
  // A scripted play runs on whatever the window's focus, as fast as it can draw; a player's
  // game stands still while the window is in the background, and its frame rate is capped.
  std::optional<ScriptedWindow> scripted;
  std::optional<SuspendingBackend> suspending;
  std::optional<platform::PacedBackend> paced;
  if (script) {
    scripted.emplace(*window, std::move(*script), scene);
  } else {
    suspending.emplace(*window);
    paced.emplace(*suspending, [&window, &settings] {
      if (settings.fps) return static_cast<double>(*settings.fps);
      return window->RefreshRate() * (settings.vsync ? VsyncCapHeadroom : 1);
    });
  }
  platform::Backend& backend = scripted ? static_cast<platform::Backend&>(*scripted) : *paced;
  scene.System<AfterFirstFrame>().Follow(*Populate(scene, settings, atlas).audio);
  platform::GameLoop loop(scene, backend);
  // A player's game pauses while its page is hidden too (in the browser).
  std::optional<platform::PauseWhenHidden> pauseWhenHidden;
  if (!script) pauseWhenHidden.emplace(loop);
  loop.Run(settings.frames);
  if (!settings.screenshot) return 0;
  try {
    platform::Png::Write(*settings.screenshot, window->LastFrame());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "gustpanda: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace

int Game::Run(const GameSettings& settings) {
  // First of all, so that a signal to end at any moment of the start closes the game like the
  // window's close button once the loop begins: progress is saved.
  platform::Application::QuitOnSignals();
  // What the command line names is checked before anything starts.
  std::optional<PlayScript> script;
  try {
    platform::Resources::CheckAssetsFolder();
    if (settings.script) script = PlayScript::Load(*settings.script);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "gustpanda: %s\n", error.what());
    return 1;
  }
  // Before any thread of the game starts (see ConnectDisplay); a failure is the window's to
  // report.
  if (!settings.headless) platform::WindowBackend::ConnectDisplay();
  // Everything the game keeps for the process, made here and handed to its scene.
  platform::Context context;
  platform::DataFolder& dataFolder = context.Get<platform::DataFolder>();
  if (settings.dataDir) dataFolder.Set(*settings.dataDir);
  // What the first frame needs and nothing else does: in a window the sprite atlas, and the
  // sounds' effects (the tunes come later, and only for a heard device). Started first, they are
  // made while the game sets up and the window and its renderer come up (most of a start-up);
  // the scene and the first drawing wait for them if need be. The atlas is read from the data
  // folder's cache, or painted and kept there. Without a window it is made only if something
  // draws.
  const Atlas atlas =
      SpriteTable::MakeAtlas(settings.headless ? std::launch::deferred : std::launch::async, dataFolder.Path());
  const std::jthread sounds = InBackground([] { GameSounds::Shared(false); });
  platform::Audio& audio = context.Get<platform::Audio>();
  const int exitCode = settings.headless ? RunHeadless(context, settings, atlas)
                                         : RunInWindow(context, settings, std::move(script), atlas);
  // Closing the store writes what is still pending; a save that failed on quitting was
  // reported then and is not waited for again.
  context.Get<platform::Prefs>().Install(nullptr);
  platform::LocalServices::Uninstall(context);
  audio.Install(nullptr);
  // The last counts of repeated messages, which would otherwise wait for a repeat to come.
  platform::Log::FlushRepeats();
  return exitCode;
}

}  // namespace game
