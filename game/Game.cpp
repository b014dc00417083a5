/*
 * Runs one headless session from start to end. Run picks the data folder, installs the preferences
 * stored in it and loads the profile before the loop starts. While the loop runs, a component in
 * the scene saves the profile on pause and quit. Afterwards the preferences are flushed and the
 * store is taken out.
 */
#include "game/Game.h"

#include <csignal>
#include <cstdio>
#include <memory>

#include "game/Profile.h"
#include "platform/core/Component.h"
#include "platform/core/GameLoop.h"
#include "platform/core/HeadlessBackend.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace game {
namespace {

// Ctrl-C and a polite kill close the game like the window's close button: progress is saved.
extern "C" void RequestQuit(int) { platform::Application::Quit(); }

// A store that cannot be opened is only logged, so the game still starts.
void InstallPreferences(const std::filesystem::path& dataFolder) {
  try {
    platform::Prefs::Install(std::make_unique<platform::SqlitePreferences>(dataFolder / "prefs.sqlite"));
  } catch (const std::exception& error) {
    platform::Log::Error(std::string(error.what()) + " Progress made now will not be kept.");
  }
}

// Writes the profile whenever the application is sent to the background or closed.
class ProfileKeeper final : public platform::Component {
 public:
  void OnApplicationPause(bool paused) override {
    if (paused) Profile::Instance().Save();
  }
  void OnApplicationQuit() override { Profile::Instance().Save(); }
};

void FlushPreferences() {
  try {
    platform::Prefs::Flush();
  } catch (const std::exception& error) {
    platform::Log::Error(error.what());
  }
}

}  // namespace

int Game::Run(const GameSettings& settings) {
  // Must come before the next line, which reads the folder to place prefs.sqlite.
  if (settings.dataDir) platform::Application::SetDataFolder(*settings.dataDir);
  InstallPreferences(platform::Application::DataFolder());
  std::signal(SIGINT, RequestQuit);
  std::signal(SIGTERM, RequestQuit);
  // Called for its effect: the profile is loaded, or its default chosen, before any frame runs.
  Profile::Instance();
  {
    platform::Scene scene;
    scene.CreateObject("Profile").AddComponent<ProfileKeeper>();
    platform::HeadlessBackend backend;
    platform::GameLoop loop(scene, backend);
    loop.Run(settings.frames);
  }
  FlushPreferences();
  // Comes after the flush, which still needs the installed store.
  platform::Prefs::Install(nullptr);
  return 0;
}

}  // namespace game
