/*
 * Mixes voices held in one map, guarded by a mutex that both the game's calls and the device's Mix
 * take. Start turns seconds and pitch into a position and a step counted in clip samples; Mix
 * moves each voice by its step per output sample and marks it ended at the clip's end. An ended
 * voice stays in the map, reported as not playing, until Advance, Stop or a Start that finds the
 * map full erases it.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

float Clamped(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

VoiceMixer::VoiceMixer(int sampleRate) : _sampleRate(sampleRate) {
  if (sampleRate <= 0) throw ArgumentOutOfRangeException("A mixer needs a positive sample rate.");
}

AudioOutput::Voice VoiceMixer::Start(const VoiceStart& start) {
  if (!start.clip) throw ArgumentNullException("A voice needs a clip.");
  const AudioClip& clip = *start.clip;
  const double count = static_cast<double>(clip.SampleCount());
  double position = std::max(0.0, static_cast<double>(start.position) * clip.SampleRate());
  // A looping start past the end wraps: sample 250 of a 100-sample clip becomes 50. Without
  // looping, the voice is stored as already ended.
  if (start.loop && count > 0) position = std::fmod(position, count);
  // A 22050 Hz clip at pitch 2 in a 44100 Hz mixer steps 2 * 22050 / 44100 = 1 clip sample per
  // output sample.
  const double step = static_cast<double>(std::max(0.0f, start.pitch)) * clip.SampleRate() / _sampleRate;
  const std::lock_guard lock(_mutex);
  // Ended voices that were not advanced since still take up room, so they are cleared before a new
  // voice is refused.
  if (_voices.size() >= MostVoices) std::erase_if(_voices, [](const auto& voice) { return voice.second.ended; });
  if (_voices.size() >= MostVoices) return None;
  const Voice voice = ++_lastVoice;
  _voices.emplace(voice, Playing{start.clip, position, step, Clamped(start.volume), start.loop, position >= count});
  return voice;
}

void VoiceMixer::Stop(Voice voice) {
  const std::lock_guard lock(_mutex);
  _voices.erase(voice);
}

bool VoiceMixer::IsPlaying(Voice voice) const {
  const std::lock_guard lock(_mutex);
  const auto found = _voices.find(voice);
  return found != _voices.end() && !found->second.ended;
}

float VoiceMixer::Position(Voice voice) const {
  const std::lock_guard lock(_mutex);
  const auto found = _voices.find(voice);
  if (found == _voices.end() || found->second.ended) return 0;
  return static_cast<float>(found->second.position / found->second.clip->SampleRate());
}

void VoiceMixer::SetVolume(Voice voice, float volume) {
  const std::lock_guard lock(_mutex);
  if (const auto found = _voices.find(voice); found != _voices.end()) found->second.volume = Clamped(volume);
}

void VoiceMixer::Advance(Voice voice, double) {
  const std::lock_guard lock(_mutex);
  // IsPlaying and Position already treat an ended voice like an unknown one, so erasing it changes
  // no answer.
  if (const auto found = _voices.find(voice); found != _voices.end() && found->second.ended) _voices.erase(found);
}

std::size_t VoiceMixer::SoundingVoices() const {
  const std::lock_guard lock(_mutex);
  return static_cast<std::size_t>(
      std::count_if(_voices.begin(), _voices.end(), [](const auto& voice) { return !voice.second.ended; }));
}

void VoiceMixer::Mix(std::span<std::int16_t> out) {
  const std::lock_guard lock(_mutex);
  // Summed as floats, so voices may pass the 16-bit range together and only the final total is
  // clipped.
  _sum.assign(out.size(), 0.0f);
  for (auto& [id, voice] : _voices) {
    const std::span<const std::int16_t> samples = voice.clip->Samples();
    const std::size_t count = voice.clip->SampleCount();
    // Silent where the clip holds no samples (all of a silent clip).
    const auto sampleAt = [&](std::size_t index) -> float { return index < samples.size() ? samples[index] : 0; };
    for (std::size_t i = 0; i < out.size() && !voice.ended; ++i) {
      const auto index = static_cast<std::size_t>(voice.position);
      const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
      // The sample after the last is the first again when looping, silence otherwise.
      const float at = sampleAt(index);
      const float next = index + 1 < count ? sampleAt(index + 1) : voice.loop ? sampleAt(0) : 0;
      // At position 10.25 between samples of 100 and 200, this adds 100 + 100 * 0.25 = 125 times
      // the volume.
      _sum[i] += (at + (next - at) * fraction) * voice.volume;
      voice.position += voice.step;
      if (voice.position < static_cast<double>(count)) continue;
      if (voice.loop && voice.step > 0) {
        // A remainder rather than one subtraction, because a step can be longer than a very short
        // clip.
        voice.position = std::fmod(voice.position, static_cast<double>(count));
      } else {
        voice.ended = true;
      }
    }
  }
  static constexpr float lowest = std::numeric_limits<std::int16_t>::min();
  static constexpr float highest = std::numeric_limits<std::int16_t>::max();
  // Clipped before the cast: a sum of 40000 becomes 32767 instead of wrapping round to a negative
  // sample.
  std::transform(_sum.begin(), _sum.end(), out.begin(),
                 [](float sum) { return static_cast<std::int16_t>(std::lround(std::clamp(sum, lowest, highest))); });
}

}  // namespace platform
