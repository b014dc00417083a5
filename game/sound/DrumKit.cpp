/*
 * Synthesises five drum hits into sample buffers when the kit is constructed. The recipes share
 * one pattern: a sound source, filtered where it is noise, is multiplied by a level that shrinks
 * by a constant factor per sample. The constructor then fades the end of the finished buffers.
 * Fixed noise seeds make a hit come out the same each time it is built.
 */
#include "game/sound/DrumKit.h"

#include <cmath>

#include "game/sound/Filter.h"
#include "game/sound/MixBuffer.h"
#include "game/sound/Noise.h"
#include "game/sound/Oscillator.h"

namespace game {
namespace {

constexpr float Rate = Oscillator::SampleRate;

// The length is cut down to whole samples, and they start at zero.
std::vector<float> Samples(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * Rate)); }

// The factor that shrinks a level to 1/e in `seconds`, applied once per sample.
std::vector<float> MakeKick() {
  std::vector<float> kick = Samples(0.35f);
  Oscillator tone(Oscillator::Shape::Sine);
  Noise click(11);
  float level = 1;
  float sweep = 1;
  const float levelDecay = MixBuffer::Decay(0.14f);
  const float sweepDecay = MixBuffer::Decay(0.035f);
  for (std::size_t i = 0; i < kick.size(); ++i) {
    // The pitch is renewed every 16 samples, which spares work and is too fine to hear as steps.
    // It starts at 45 + 105 = 150 Hz; after 0.035 s the sweep is down to 0.37 and the pitch to
    // about 84 Hz.
    if (i % 16 == 0) tone.SetFrequency(45.0 + 105.0 * sweep);
    // Fades in a straight line, 0.35 at the start and 0.175 at sample 60, so that the noise does
    // not break off abruptly at 120.
    const float clickLevel = i < 120 ? 0.35f * (1.0f - static_cast<float>(i) / 120.0f) : 0.0f;
    kick[i] = (tone.NextSine() + click.Next() * clickLevel) * level;
    level *= levelDecay;
    sweep *= sweepDecay;
  }
  return kick;
}

std::vector<float> MakeSnare() {
  std::vector<float> snare = Samples(0.25f);
  Oscillator body(Oscillator::Shape::Triangle);
  body.SetFrequency(190);
  Noise noise(23);
  Filter filter(1.0f);
  filter.SetCutoff(2500);
  float noiseLevel = 1;
  // The tone starts quieter and also fades faster than the noise, 0.04 s against 0.06 s, so the
  // noise is what lingers.
  float bodyLevel = 0.6f;
  const float noiseDecay = MixBuffer::Decay(0.06f);
  const float bodyDecay = MixBuffer::Decay(0.04f);
  for (float& sample : snare) {
    const Filter::Output filtered = filter.Next(noise.Next());
    sample = (filtered.band + filtered.high * 0.4f) * noiseLevel + body.NextTriangle() * bodyLevel;
    noiseLevel *= noiseDecay;
    bodyLevel *= bodyDecay;
  }
  return snare;
}

std::vector<float> MakeClap() {
  std::vector<float> clap = Samples(0.3f);
  Noise noise(37);
  Filter filter(0.8f);
  filter.SetCutoff(1300);
  const float tailDecay = MixBuffer::Decay(0.07f);
  float tail = 1;
  for (std::size_t i = 0; i < clap.size(); ++i) {
    const float t = static_cast<float>(i) / Rate;
    // Bursts at 0, 10 and 20 ms, then the tail from 30 ms.
    float level = 0;
    if (t < 0.03f) {
      // Runs from 0 to 1 within each 10 ms: at 15 ms it is 0.5, so the level is 0.5, and at 20 ms
      // the level jumps back to 1.
      const float inBurst = std::fmod(t, 0.01f) / 0.01f;
      level = 1.0f - inBurst;
    } else {
      level = tail;
      // Shrinks in this branch alone, so the tail begins at full level at 30 ms instead of having
      // faded during the bursts.
      tail *= tailDecay;
    }
    clap[i] = filter.Next(noise.Next()).band * level * 2.0f;
  }
  return clap;
}

std::vector<float> MakeHighNoise(float seconds, float decaySeconds, std::uint32_t seed) {
  std::vector<float> sound = Samples(seconds);
  Noise noise(seed);
  Filter filter(1.2f);
  // The highest cutoff the filter accepts; a larger value would be limited to this one.
  filter.SetCutoff(7000);
  const float decay = MixBuffer::Decay(decaySeconds);
  float level = 1;
  for (float& sample : sound) {
    sample = filter.Next(noise.Next()).high * level;
    level *= decay;
  }
  return sound;
}

}  // namespace

DrumKit::DrumKit()
    : _kick(MakeKick()),
      _snare(MakeSnare()),
      _clap(MakeClap()),
      _hat(MakeHighNoise(0.08f, 0.018f, 51)),
      _crash(MakeHighNoise(1.6f, 0.45f, 67)) {
  // An exponential decay does not reach zero: the kick lasts 2.5 times its decay time and ends at
  // about 8 % of its level. The fade keeps that remainder from ending in a click.
  for (std::vector<float>* hit : {&_kick, &_snare, &_clap, &_hat, &_crash}) MixBuffer::FadeOut(*hit, 0.03);
}

}  // namespace game
