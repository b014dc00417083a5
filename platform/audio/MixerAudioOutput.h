#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace platform {

// Sound on the system's audio device: our VoiceMixer feeds an SDL audio device of its own,
// independently of any window. SDL's audio stays up until the process ends once started.
class MixerAudioOutput final : public AudioOutput {
 public:
  // `driver` picks SDL's audio driver ("dummy" plays to nowhere in real time); empty is SDL's
  // choice. Throws IOException when no audio device can be opened.
  explicit MixerAudioOutput(const std::string& driver = "");
  ~MixerAudioOutput() override;
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  Voice Start(const VoiceStart& start) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  float Position(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void Advance(Voice voice, double seconds) override;

  // Voices that are sounding now.
  std::size_t SoundingVoices() const;

 private:
  struct Device;
  std::unique_ptr<Device> _device;
};

}  // namespace platform
