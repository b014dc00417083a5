/*
 * Counts frames and, in the second, gives freed memory back and opens the audio device; if that
 * device is heard, the sounds are made on another thread while LateFrame polls for them. Follow
 * has to come before the second LateFrame, because OpenDevice is tried only once and does nothing
 * without a player.
 */
#include "game/shell/AfterFirstFrame.h"

#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "game/scene/AudioRig.h"
#include "platform/audio/Audio.h"
#include "platform/audio/MixerAudioOutput.h"
#include "platform/base/Log.h"
#include "platform/core/Context.h"
#include "platform/core/Scene.h"
#include "platform/system/ProcessMemory.h"

namespace game {

std::unique_ptr<platform::AudioOutput> AfterFirstFrame::OpenSdlDevice() {
  return std::make_unique<platform::MixerAudioOutput>();
}

void AfterFirstFrame::Follow(AudioPlayer& player, Opener open) {
  _player = &player;
  _open = std::move(open);
}

void AfterFirstFrame::LateFrame(float) {
  // LateFrame runs before the frame's drawing: the second frame's is the first after the first
  // frame was shown.
  if (_frames < 2 && ++_frames == 2) {
    platform::ProcessMemory::ReturnFreed();
    OpenDevice();
  }
  // Waiting zero seconds only asks whether the result is there, so the frame is not held up. get()
  // leaves the future invalid, so the sounds are handed over, or their failure logged, just once.
  if (_heard.valid() && _heard.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    try {
      AudioRig::UseSounds(*_player, *_heard.get());
    } catch (const std::exception& error) {
      platform::Log::Error(std::string("The sounds could not be made: ") + error.what());
    }
  }
}

void AfterFirstFrame::OpenDevice() {
  if (!_player) return;
  platform::Audio& audio = _scene.GetContext().Get<platform::Audio>();
  try {
    audio.Install(_open());
  } catch (const std::exception& error) {
    platform::Log::Warning(std::string(error.what()) + " The game runs without sound.");
    return;
  }
  if (audio.Output().Audible()) {
    _heard = std::async(std::launch::async, [] { return &GameSounds::Shared(true); });
  }
}

}  // namespace game
