#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace platform {

// Sound through SDL2_mixer on the system's audio device. Opens SDL's audio subsystem on its
// own, independently of any window. Pitches other than 1 are played by resampling the clip
// when the voice starts.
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

  // Mixing channels in use by voices now.
  int BusyChannels() const;

 private:
  struct Device;
  std::unique_ptr<Device> _device;
};

}  // namespace platform
