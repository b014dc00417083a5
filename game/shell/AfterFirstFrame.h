#pragma once

#include <functional>
#include <future>
#include <memory>

#include "game/audio/AudioPlayer.h"
#include "game/sound/GameSounds.h"
#include "platform/core/SceneSystem.h"

namespace platform {
class AudioOutput;
class Scene;
}  // namespace platform

namespace game {

// The start's work that waits until the first frame is on screen, in the frame after it:
// - The audio device opens: finding and opening it (probing sound servers and cards) no
//   longer holds up the start. Until then the context's output is a silent one and the scene's
//   player has the silent set; once a heard device is open, the heard set is made on a thread
//   of its own and handed to the player when it is ready (the tunes follow later still:
//   GameSounds::Shared).
// - The memory that the start's threads freed (painting the atlas, setting up) goes back to
//   the system: the allocator keeps it for them otherwise, and they are done.
class AfterFirstFrame final : public platform::SceneSystem {
 public:
  // Opens the device; throws what says why none can be opened.
  using Opener = std::function<std::unique_ptr<platform::AudioOutput>()>;

  explicit AfterFirstFrame(platform::Scene& scene) : _scene(scene) {}

  // Before the first frame is drawn: `open` opens the device in the frame after it (by default
  // the device SDL chooses), and `player` is handed the heard set if it is heard.
  void Follow(AudioPlayer& player, Opener open = OpenSdlDevice);
  void LateFrame(float unscaledDeltaSeconds) override;

 private:
  static std::unique_ptr<platform::AudioOutput> OpenSdlDevice();
  // Installs the device as the context's output, and starts making the heard set if it is heard.
  void OpenDevice();

  platform::Scene& _scene;
  Opener _open;
  AudioPlayer* _player = nullptr;
  // Counted up to the second.
  int _frames = 0;
  std::future<const GameSounds*> _heard;
};

}  // namespace game
