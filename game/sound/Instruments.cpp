/*
 * Computes single notes sample by sample into float vectors for the caller to scale and mix. The
 * sustained voices take length and loudness from an Envelope, a held part followed by a release.
 * Marimba and Bell let their partials die away freely, then switch to fast damping for a fixed
 * tail. Calls share nothing but constants, so several threads can render at once.
 */
#include "game/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "game/sound/MixBuffer.h"
#include "game/sound/Oscillator.h"

namespace game {
namespace {

constexpr float Rate = Oscillator::SampleRate;

// Clamped first, since converting a negative double to an unsigned type is undefined; a fraction
// of a sample is dropped.
std::size_t SamplesOf(double seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0) * Rate); }

// A ringing note is damped with this per-sample factor and dropped after DampedSamples,
// by when it has fallen by more than 60 dB.
const float Damping = MixBuffer::Decay(0.012f);
constexpr std::size_t DampedSamples = 4000;

// A sound's level: a linear attack, an exponential fall towards `sustain`, and a linear
// release once the note is let go.
class Envelope {
 public:
  // Attack and release last at least one sample, which keeps Next from dividing by zero.
  Envelope(float attackSeconds, float decaySeconds, float sustain, float releaseSeconds, double heldSeconds)
      : _attack(std::max(1.0f, attackSeconds * Rate)),
        _decay(MixBuffer::Decay(decaySeconds)),
        _sustain(sustain),
        _release(std::max(1.0f, releaseSeconds * Rate)),
        _held(SamplesOf(heldSeconds)) {}

  std::size_t Length() const noexcept { return _held + static_cast<std::size_t>(_release); }

  // Call once per sample, in order. With sustain 0.65, a `_fall` of 0.5 gives 0.65 + 0.35 * 0.5 =
  // 0.825. The release multiplies this level rather than replacing it, so a note let go during its
  // attack does not jump.
  float Next() noexcept {
    const float i = static_cast<float>(_sample);
    float level;
    if (i < _attack) {
      level = i / _attack;
    } else {
      _fall *= _decay;
      level = _sustain + (1.0f - _sustain) * _fall;
    }
    if (_sample >= _held) {
      const float released = static_cast<float>(_sample - _held) / _release;
      level *= released < 1.0f ? 1.0f - released : 0.0f;
    }
    ++_sample;
    return level;
  }

 private:
  float _attack;
  float _decay;
  float _sustain;
  float _release;
  std::size_t _held;
  float _fall = 1;
  std::size_t _sample = 0;
};

// A saw through a one-pole low-pass of coefficient `smoothing`, shaped by `envelope`.
std::vector<float> SoftSaw(double hertz, float smoothing, Envelope envelope) {
  Oscillator wave(Oscillator::Shape::Saw);
  wave.SetFrequency(hertz);
  std::vector<float> note(envelope.Length());
  float smooth = 0;
  for (float& sample : note) {
    smooth += smoothing * (wave.NextSaw() - smooth);
    sample = smooth * envelope.Next();
  }
  return note;
}

}  // namespace

std::vector<float> Instruments::PulseLead(double seconds, double hertz) {
  Oscillator wave(Oscillator::Shape::Square, 0.25f);
  Envelope envelope(0.006f, 0.12f, 0.65f, 0.07f, seconds * 0.9);
  std::vector<float> note(envelope.Length());
  float smooth = 0;
  for (std::size_t i = 0; i < note.size(); ++i) {
    // Retuning every 32 samples saves a sine per sample, and it leaves the phase alone, so the
    // wave does not jump. Sample 0 must be included, or the oscillator would stand still at first.
    if (i % 32 == 0) {
      const double t = static_cast<double>(i) / Rate;
      // No vibrato up to 0.15 s, then a rise to 0.4 percent at 0.4 s, where 440 Hz swings by 1.76
      // Hz either way.
      const double depth = t < 0.15 ? 0.0 : std::min(1.0, (t - 0.15) * 4) * 0.004;
      wave.SetFrequency(hertz * (1.0 + depth * std::sin(2 * std::numbers::pi * 5.5 * t)));
    }
    smooth += 0.35f * (wave.NextSquare() - smooth);
    note[i] = smooth * envelope.Next();
  }
  return note;
}

std::vector<float> Instruments::Marimba(double seconds, double hertz) {
  Oscillator fundamental(Oscillator::Shape::Sine);
  Oscillator overtone(Oscillator::Shape::Sine);
  Oscillator click(Oscillator::Shape::Sine);
  fundamental.SetFrequency(hertz);
  overtone.SetFrequency(hertz * 4);
  click.SetFrequency(hertz * 10);
  const std::size_t damped = SamplesOf(seconds + 0.2);
  std::vector<float> note(damped + DampedSamples);
  float low = 1;
  float mid = 0.4f;
  float high = 0.12f;
  float lowDecay = MixBuffer::Decay(0.22f);
  const float midDecay = MixBuffer::Decay(0.05f);
  const float highDecay = MixBuffer::Decay(0.008f);
  for (std::size_t i = 0; i < note.size(); ++i) {
    // Changing the factor and not the level avoids a click. The other two partials need no
    // damping: after 0.2 s `mid` is down to 0.4 * e^-4, about 0.007.
    if (i == damped) lowDecay = Damping;
    const float attack = i < 40 ? static_cast<float>(i) / 40.0f : 1.0f;
    note[i] = (fundamental.NextSine() * low + overtone.NextSine() * mid + click.NextSine() * high) * attack;
    low *= lowDecay;
    mid *= midDecay;
    high *= highDecay;
  }
  return note;
}

std::vector<float> Instruments::Bell(double seconds, double hertz) {
  Oscillator body(Oscillator::Shape::Triangle);
  body.SetFrequency(hertz * 0.5);
  // A full turn is 2^32, so the phases wrap by unsigned overflow; a tone at a quarter of the
  // sample rate would step by 2^30.
  const auto carrierStep = static_cast<std::uint32_t>(hertz / Rate * 4294967296.0);
  const auto modulatorStep = static_cast<std::uint32_t>(hertz * 3.5 / Rate * 4294967296.0);
  std::uint32_t carrier = 0;
  std::uint32_t modulator = 0;
  const std::size_t damped = SamplesOf(seconds + 0.25);
  std::vector<float> note(damped + DampedSamples);
  float level = 1;
  float bend = 0.18f;
  float bodyLevel = 0.4f;
  float levelDecay = MixBuffer::Decay(0.5f);
  const float bendDecay = MixBuffer::Decay(0.18f);
  float bodyDecay = MixBuffer::Decay(0.3f);
  for (std::size_t i = 0; i < note.size(); ++i) {
    if (i == damped) levelDecay = bodyDecay = Damping;
    const float attack = i < 60 ? static_cast<float>(i) / 60.0f : 1.0f;
    // A `bend` of 1 is half a turn, so 0.18 shifts the phase by up to 0.09 turns. The signed cast
    // comes first because a negative float has no defined conversion to unsigned, while a negative
    // integer wraps into a backward shift.
    const auto offset =
        static_cast<std::uint32_t>(static_cast<std::int32_t>(Oscillator::Sine(modulator) * bend * 2147483647.0f));
    note[i] = (Oscillator::Sine(carrier + offset) * level + body.NextTriangle() * bodyLevel) * attack;
    carrier += carrierStep;
    modulator += modulatorStep;
    level *= levelDecay;
    bend *= bendDecay;
    bodyLevel *= bodyDecay;
  }
  return note;
}

std::vector<float> Instruments::Bass(double seconds, double hertz) {
  Oscillator wave(Oscillator::Shape::Square);
  Oscillator sub(Oscillator::Shape::Sine);
  wave.SetFrequency(hertz);
  sub.SetFrequency(hertz);
  Envelope envelope(0.004f, 0.25f, 0.5f, 0.03f, seconds);
  std::vector<float> note(envelope.Length());
  float smooth = 0;
  for (float& sample : note) {
    smooth += 0.08f * (wave.NextSquare() - smooth);
    sample = (smooth * 0.6f + sub.NextSine() * 0.5f) * envelope.Next();
  }
  return note;
}

std::vector<float> Instruments::Stab(double seconds, double hertz) {
  return SoftSaw(hertz, 0.22f, Envelope(0.005f, 0.1f, 0.3f, 0.04f, seconds));
}

std::vector<float> Instruments::Pad(double seconds, double hertz) {
  // Tuned 0.3 percent sharp, 440 Hz becoming 441.32, so it beats slowly against other voices on
  // the same key.
  return SoftSaw(hertz * 1.003, 0.07f, Envelope(0.25f, 1.0f, 0.8f, 0.35f, seconds));
}

}  // namespace game
