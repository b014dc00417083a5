#include "platform/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

constexpr int kDeviceRate = AudioClip::DefaultSampleRate;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// `samples` read `step` samples apart, by linear interpolation.
std::vector<std::int16_t> Resample(const std::int16_t* samples, std::size_t count, double step) {
  const auto length = static_cast<std::size_t>(static_cast<double>(count) / step);
  std::vector<std::int16_t> out(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto index = std::min(static_cast<std::size_t>(at), count - 1);
    const double next = index + 1 < count ? samples[index + 1] : 0.0;
    out[i] = static_cast<std::int16_t>(
        std::lround(samples[index] + (next - samples[index]) * (at - static_cast<double>(index))));
  }
  return out;
}

}  // namespace

struct MixerAudioOutput::Device {
  struct Playing {
    int channel;
    AudioClipRef clip;
    // Samples the channel plays when they are not the clip's own (another pitch or rate).
    std::vector<std::int16_t> resampled;
    Mix_Chunk* chunk;
    // The whole clip, looping, to follow a first pass that began part-way in.
    Mix_Chunk* loopChunk;
    float startPosition;
    double speed;
    Uint64 startCounter;
    bool loop;
  };

  std::unordered_map<Voice, Playing> voices;
  std::vector<Voice> channelOwners;
  Voice lastVoice = None;

  void Release(Voice voice) {
    const auto found = voices.find(voice);
    if (found == voices.end()) return;
    Mix_HaltChannel(found->second.channel);
    Mix_FreeChunk(found->second.chunk);
    if (found->second.loopChunk) Mix_FreeChunk(found->second.loopChunk);
    channelOwners[static_cast<std::size_t>(found->second.channel)] = None;
    voices.erase(found);
  }

  bool Sounding(const Playing& playing) const { return Mix_Playing(playing.channel) != 0 || playing.loopChunk; }

  int FreeChannel() {
    for (std::size_t channel = 0; channel < channelOwners.size(); ++channel) {
      const Voice owner = channelOwners[channel];
      if (owner == None) return static_cast<int>(channel);
      if (!Sounding(voices.at(owner))) {
        Release(owner);
        return static_cast<int>(channel);
      }
    }
    if (channelOwners.size() >= kMostChannels) return -1;
    const int first = static_cast<int>(channelOwners.size());
    channelOwners.resize(channelOwners.size() * 2, None);
    Mix_AllocateChannels(static_cast<int>(channelOwners.size()));
    return first;
  }
};

MixerAudioOutput::MixerAudioOutput(const std::string& driver) : _device(std::make_unique<Device>()) {
  if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw IOException(std::string("No audio: ") + SDL_GetError());
  // Mono 16-bit at the clips' rate; SDL converts to whatever the device wants.
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    const std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw IOException("No audio device: " + error);
  }
  _device->channelOwners.assign(kFirstChannels, None);
  Mix_AllocateChannels(kFirstChannels);
}

MixerAudioOutput::~MixerAudioOutput() {
  Mix_HaltChannel(-1);
  while (!_device->voices.empty()) _device->Release(_device->voices.begin()->first);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice MixerAudioOutput::Start(const VoiceStart& start) {
  if (!start.clip) throw ArgumentNullException("A voice needs a clip.");
  const int channel = _device->FreeChannel();
  if (channel < 0) return None;
  const AudioClip& clip = *start.clip;
  const double speed = static_cast<double>(start.pitch) * clip.SampleRate() / kDeviceRate;
  Device::Playing playing{
      channel, start.clip, {}, nullptr, nullptr, start.position, start.pitch, SDL_GetPerformanceCounter(), start.loop};
  const std::int16_t* samples = clip.Samples().data();
  std::size_t count = clip.Samples().size();
  if (speed != 1.0) {
    playing.resampled = Resample(samples, count, speed);
    samples = playing.resampled.data();
    count = playing.resampled.size();
  }
  const auto skip =
      std::min(count, static_cast<std::size_t>(std::max(0.0, start.position * clip.SampleRate() / speed)));
  // The mixer only reads the samples; the voice keeps them alive until its channel is halted.
  auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples));
  playing.chunk = Mix_QuickLoad_RAW(bytes + skip * sizeof(std::int16_t),
                                    static_cast<Uint32>((count - skip) * sizeof(std::int16_t)));
  if (start.loop && skip > 0)
    playing.loopChunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(count * sizeof(std::int16_t)));
  Mix_Volume(channel, MixerVolume(start.volume));
  Mix_PlayChannel(channel, playing.chunk, start.loop && skip == 0 ? -1 : 0);
  const Voice voice = ++_device->lastVoice;
  _device->channelOwners[static_cast<std::size_t>(channel)] = voice;
  _device->voices.emplace(voice, std::move(playing));
  return voice;
}

void MixerAudioOutput::Stop(Voice voice) { _device->Release(voice); }

bool MixerAudioOutput::IsPlaying(Voice voice) const {
  const auto found = _device->voices.find(voice);
  return found != _device->voices.end() && _device->Sounding(found->second);
}

float MixerAudioOutput::Position(Voice voice) const {
  const auto found = _device->voices.find(voice);
  if (found == _device->voices.end() || !_device->Sounding(found->second)) return 0;
  const Device::Playing& playing = found->second;
  const double elapsed =
      static_cast<double>(SDL_GetPerformanceCounter() - playing.startCounter) / SDL_GetPerformanceFrequency();
  const double length = playing.clip->Length();
  const double position = playing.startPosition + elapsed * playing.speed;
  if (playing.loop && length > 0) return static_cast<float>(std::fmod(position, length));
  return static_cast<float>(std::min(position, length));
}

void MixerAudioOutput::SetVolume(Voice voice, float volume) {
  if (const auto found = _device->voices.find(voice); found != _device->voices.end())
    Mix_Volume(found->second.channel, MixerVolume(volume));
}

void MixerAudioOutput::Advance(Voice voice, double) {
  const auto found = _device->voices.find(voice);
  if (found == _device->voices.end()) return;
  Device::Playing& playing = found->second;
  if (Mix_Playing(playing.channel)) return;
  if (!playing.loopChunk) {
    _device->Release(voice);
    return;
  }
  // The first pass began part-way in: loop the whole clip from here on.
  Mix_FreeChunk(playing.chunk);
  playing.chunk = std::exchange(playing.loopChunk, nullptr);
  Mix_PlayChannel(playing.channel, playing.chunk, -1);
}

int MixerAudioOutput::BusyChannels() const {
  return static_cast<int>(std::count_if(_device->voices.begin(), _device->voices.end(),
                                        [this](const auto& entry) { return _device->Sounding(entry.second); }));
}

}  // namespace platform
