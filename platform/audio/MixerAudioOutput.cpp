#include "platform/audio/MixerAudioOutput.h"

#include <SDL.h>

#include <cstdint>
#include <span>

#include "platform/audio/VoiceMixer.h"
#include "platform/base/Exceptions.h"

namespace platform {
namespace {

constexpr int DeviceRate = AudioClip::DefaultSampleRate;
// Samples per call of the device: about 23 ms at the device's rate.
constexpr Uint16 DeviceBuffer = 1024;

// Starts SDL's audio with `driver` (empty: SDL's choice) unless it runs with that driver
// already. It is never shut down: that waits for SDL's device-watching thread, up to 100 ms,
// also after a failed open on a machine without a sound card, and the next output would only
// start it again.
void StartAudio(const std::string& driver) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw IOException(std::string("No audio: ") + SDL_GetError());
    return;
  }
  const char* current = SDL_GetCurrentAudioDriver();
  if (driver.empty() || (current && driver == current)) return;
  SDL_AudioQuit();
  if (SDL_AudioInit(driver.c_str()) != 0) throw IOException(std::string("No audio: ") + SDL_GetError());
}

void SDLCALL FillBuffer(void* mixer, Uint8* stream, int bytes) {
  static_cast<VoiceMixer*>(mixer)->Mix(
      std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

}  // namespace

struct MixerAudioOutput::Device {
  VoiceMixer mixer{DeviceRate};
  SDL_AudioDeviceID id = 0;
};

MixerAudioOutput::MixerAudioOutput(const std::string& driver) : _device(std::make_unique<Device>()) {
  StartAudio(driver);
  // Mono 16-bit at the clips' rate; SDL converts to whatever the device wants.
  SDL_AudioSpec wanted{};
  wanted.freq = DeviceRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = DeviceBuffer;
  wanted.callback = FillBuffer;
  wanted.userdata = &_device->mixer;
  _device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (_device->id == 0) throw IOException(std::string("No audio device: ") + SDL_GetError());
  SDL_PauseAudioDevice(_device->id, 0);
}

// Closing waits for the device's thread, so the mixer outlives its last call.
MixerAudioOutput::~MixerAudioOutput() { SDL_CloseAudioDevice(_device->id); }

AudioOutput::Voice MixerAudioOutput::Start(const VoiceStart& start) { return _device->mixer.Start(start); }
void MixerAudioOutput::Stop(Voice voice) { _device->mixer.Stop(voice); }
bool MixerAudioOutput::IsPlaying(Voice voice) const { return _device->mixer.IsPlaying(voice); }
float MixerAudioOutput::Position(Voice voice) const { return _device->mixer.Position(voice); }
void MixerAudioOutput::SetVolume(Voice voice, float volume) { _device->mixer.SetVolume(voice, volume); }
void MixerAudioOutput::Advance(Voice voice, double seconds) { _device->mixer.Advance(voice, seconds); }
std::size_t MixerAudioOutput::SoundingVoices() const { return _device->mixer.SoundingVoices(); }

}  // namespace platform
