/*
 * Simulates playback with a map from voice id to state: a voice counts as playing for as long as
 * its entry exists. Positions move only in Advance, which erases a voice that reaches the end of
 * its clip unless it loops.
 */
#include "platform/audio/SilentAudioOutput.h"

#include <cmath>

#include "platform/base/Exceptions.h"

namespace platform {

AudioOutput::Voice SilentAudioOutput::Start(const VoiceStart& start) {
  if (!start.clip) throw ArgumentNullException("A voice needs a clip.");
  _voices.emplace(++_lastVoice, State{start.clip, start.position, start.volume, start.pitch, start.loop});
  return _lastVoice;
}

float SilentAudioOutput::Position(Voice voice) const {
  const auto found = _voices.find(voice);
  return found == _voices.end() ? 0.0f : static_cast<float>(found->second.position);
}

void SilentAudioOutput::SetVolume(Voice voice, float volume) {
  if (const auto found = _voices.find(voice); found != _voices.end()) found->second.volume = volume;
}

float SilentAudioOutput::Volume(Voice voice) const {
  const auto found = _voices.find(voice);
  return found == _voices.end() ? 0.0f : found->second.volume;
}

void SilentAudioOutput::Advance(Voice voice, double seconds) {
  const auto found = _voices.find(voice);
  if (found == _voices.end()) return;
  State& state = found->second;
  const double length = state.clip->Length();
  state.position += seconds * state.pitch;
  if (state.position < length) return;
  // A looping clip of length 0 ends like any other, as fmod by 0 would give NaN.
  if (state.loop && length > 0) {
    // Keeps the overshoot: 2.1 s into a 2 s clip becomes 0.1 s.
    state.position = std::fmod(state.position, length);
  } else {
    _voices.erase(found);
  }
}

}  // namespace platform
