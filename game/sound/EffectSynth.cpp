/*
 * Synthesises the game's effects from oscillators, filtered noise and decaying levels. An effect
 * fills a MixBuffer and turns it into a named clip with the common Peak, so the gains inside a
 * recipe matter relative to each other. Swing, Hit and Fall take their figures from a table row
 * picked by the variant, while the two jingles place overlapping bells through AddBell. Nothing is
 * kept between calls.
 */
#include "game/sound/EffectSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "game/sound/Filter.h"
#include "game/sound/MixBuffer.h"
#include "game/sound/MusicScore.h"
#include "game/sound/Noise.h"
#include "game/sound/Oscillator.h"

namespace game {
namespace {

constexpr float Rate = Oscillator::SampleRate;

// Names count from 1, so Swing variant 0 is Swing1. The variant is not wrapped here: 3 reuses the
// first shape but is named Swing4.
std::string Named(const char* family, int variant) { return family + std::to_string(variant + 1); }

// A smooth rise and fall over 0 ... 1, peaking at `peakAt`.
float Swell(float t, float peakAt) {
  // `peakAt` must lie strictly between 0 and 1, as both it and its complement are divisors. With a
  // peak at 0.4, both t = 0.2 and t = 0.7 give x = 0.5 and a result of 0.5. The squared sine is
  // flat at both ends and at the peak, so the level has no corners.
  const float x = t < peakAt ? t / peakAt : 1.0f - (t - peakAt) / (1.0f - peakAt);
  const float s = std::sin(0.5f * std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f));
  return s * s;
}

// Adds a bell-like note: a sine with a quieter, faster-fading octave and twelfth.
void AddBell(MixBuffer& mix, double start, double frequency, float gain, float ringSeconds) {
  Oscillator first(Oscillator::Shape::Sine);
  Oscillator second(Oscillator::Shape::Sine);
  Oscillator third(Oscillator::Shape::Sine);
  first.SetFrequency(frequency);
  second.SetFrequency(frequency * 2.0);
  third.SetFrequency(frequency * 3.0);
  const std::size_t begin = mix.IndexAt(start);
  // Four decay times bring the note down to about 2 % of its gain, where it can stop. Near the end
  // of the mix the note is cut to the room left; the subtraction is unsigned, so `begin` must not
  // exceed the size.
  const std::size_t length = std::min(mix.Size() - begin, static_cast<std::size_t>(ringSeconds * 4 * Rate));
  float* out = mix.Samples().data() + begin;
  float level = gain;
  float upper = gain * 0.5f;
  const float decay = MixBuffer::Decay(ringSeconds);
  // The overtones fade in 0.3 of the time, so the note starts bright and ends as a nearly pure
  // sine.
  const float upperDecay = MixBuffer::Decay(ringSeconds * 0.3f);
  for (std::size_t i = 0; i < length; ++i) {
    const float attack = i < 80 ? static_cast<float>(i) / 80.0f : 1.0f;
    // Added to what is there, so that notes may overlap.
    out[i] += (first.NextSine() * level + (second.NextSine() + third.NextSine() * 0.5f) * upper) * attack;
    level *= decay;
    upper *= upperDecay;
  }
}

}  // namespace

platform::AudioClipRef EffectSynth::Swing(int variant) {
  struct Shape {
    float seconds;
    float fromHertz;
    float toHertz;
    float peakAt;
  };
  constexpr std::array<Shape, Variants> shapes{
      {{0.32f, 450, 2600, 0.45f}, {0.26f, 700, 3600, 0.35f}, {0.38f, 2800, 600, 0.4f}}};
  // Variants past the last wrap around. A negative one is not allowed: its remainder would become
  // a huge index. The noise seed takes the unwrapped number, so variants 0 and 3 share a shape but
  // not their noise.
  const Shape& shape = shapes[static_cast<std::size_t>(variant % Variants)];
  MixBuffer mix(shape.seconds);
  Noise noise(101 + static_cast<std::uint32_t>(variant));
  Filter filter(0.7f);
  std::vector<float>& out = mix.Samples();
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(out.size());
    // Moves by equal ratios, as the ear hears pitch: from 450 to 2600 Hz the halfway point is
    // about 1082 Hz, not 1525. The third shape sweeps downwards.
    if (i % 16 == 0) filter.SetCutoff(shape.fromHertz * std::pow(shape.toHertz / shape.fromHertz, t));
    const Filter::Output filtered = filter.Next(noise.Next());
    // The swell starts at zero and comes back almost to it, so this effect needs no fade at the
    // end.
    out[i] = (filtered.band + filtered.low * 0.3f) * Swell(t, shape.peakAt);
  }
  return mix.ToClip(Named("Swing", variant), Peak);
}

platform::AudioClipRef EffectSynth::Hit(int variant) {
  struct Shape {
    float fromHertz;
    float toHertz;
    float sweepSeconds;
    float toneDecay;
    float knock;
    float knockHertz;
  };
  constexpr std::array<Shape, Variants> shapes{
      {{130, 42, 0.05f, 0.09f, 0.7f, 700}, {260, 95, 0.03f, 0.07f, 0.4f, 1200}, {95, 35, 0.07f, 0.12f, 0.9f, 450}}};
  const Shape& shape = shapes[static_cast<std::size_t>(variant % Variants)];
  MixBuffer mix(0.4);
  Oscillator tone(Oscillator::Shape::Sine);
  Oscillator grit(Oscillator::Shape::Triangle);
  Noise noise(211 + static_cast<std::uint32_t>(variant));
  Filter filter(1.2f);
  filter.SetCutoff(shape.knockHertz);
  float toneLevel = 1;
  float knockLevel = shape.knock;
  float sweep = 1;
  const float toneDecay = MixBuffer::Decay(shape.toneDecay);
  const float knockDecay = MixBuffer::Decay(0.025f);
  const float sweepDecay = MixBuffer::Decay(shape.sweepSeconds);
  std::vector<float>& out = mix.Samples();
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % 16 == 0) {
      // The first shape starts at 130 Hz and is at about 74 Hz after its 0.05 s sweep time,
      // closing in on 42 Hz.
      const double hertz = shape.toHertz + (shape.fromHertz - shape.toHertz) * sweep;
      tone.SetFrequency(hertz);
      // Slightly off the octave, so the two tones drift against each other instead of fusing.
      grit.SetFrequency(hertz * 2.01);
    }
    // Noise has no gentle start of its own; the ramp over 30 samples keeps the hit from opening
    // with a step.
    const float attack = i < 30 ? static_cast<float>(i) / 30.0f : 1.0f;
    out[i] =
        ((tone.NextSine() + grit.NextTriangle() * 0.15f) * toneLevel + filter.Next(noise.Next()).low * knockLevel) *
        attack;
    toneLevel *= toneDecay;
    knockLevel *= knockDecay;
    sweep *= sweepDecay;
  }
  mix.FadeOut(0.05);
  return mix.ToClip(Named("Hit", variant), Peak);
}

platform::AudioClipRef EffectSynth::Fall(int variant) {
  struct Shape {
    float seconds;
    float fromHertz;
    float toHertz;
    float wobbleHertz;
    float wobbleDepth;
    Oscillator::Shape wave;
  };
  constexpr std::array<Shape, Variants> shapes{{
      {1.1f, 1300, 230, 7.0f, 0.025f, Oscillator::Shape::Triangle},
      {0.9f, 950, 160, 10.0f, 0.05f, Oscillator::Shape::Saw},
      {1.3f, 1600, 300, 5.5f, 0.015f, Oscillator::Shape::Sine},
  }};
  const Shape& shape = shapes[static_cast<std::size_t>(variant % Variants)];
  constexpr float BumpSeconds = 0.35f;
  MixBuffer mix(shape.seconds + BumpSeconds);
  Oscillator whistle(shape.wave, 0.5f);
  std::vector<float>& out = mix.Samples();
  // The first sample of the landing: the whistle fills the buffer up to here and the bump the
  // rest.
  const auto slide = static_cast<std::size_t>(shape.seconds * Rate);
  float smooth = 0;
  for (std::size_t i = 0; i < slide; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(slide);
    if (i % 16 == 0) {
      // `t * shape.seconds` is the time elapsed, so the wobble keeps its rate in hertz whatever
      // the length of the slide.
      const float wobble =
          1.0f + shape.wobbleDepth * std::sin(2 * std::numbers::pi_v<float> * shape.wobbleHertz * t * shape.seconds);
      // Squaring t makes the pitch drop slowly at first and then ever faster: halfway, the first
      // shape is still at about 843 Hz, where an unsquared t would have it at 547.
      whistle.SetFrequency(shape.fromHertz * std::pow(shape.toHertz / shape.fromHertz, t * t) * wobble);
    }
    // Rises over the first 4 % of the slide and falls over the last 15 %, reaching half level at t
    // = 0.02 and t = 0.925, so the whistle is practically silent when the bump sets in.
    const float level = std::min(1.0f, t * 25.0f) * (t > 0.85f ? (1.0f - t) / 0.15f : 1.0f);
    // A one-pole low-pass: the value moves 30 % of the way to the input per sample, which takes
    // the edge off the saw and triangle waves.
    smooth += 0.3f * (whistle.Next() - smooth);
    out[i] = smooth * level * 0.6f;
  }
  // The landing.
  Oscillator bump(Oscillator::Shape::Sine);
  float bumpLevel = 0.8f;
  float sweep = 1;
  const float bumpDecay = MixBuffer::Decay(0.07f);
  const float sweepDecay = MixBuffer::Decay(0.04f);
  for (std::size_t i = slide; i < out.size(); ++i) {
    if (i % 16 == 0) bump.SetFrequency(45 + 80 * sweep);
    out[i] += bump.NextSine() * bumpLevel * std::min(1.0f, static_cast<float>(i - slide) / 40.0f);
    bumpLevel *= bumpDecay;
    sweep *= sweepDecay;
  }
  mix.FadeOut(0.05);
  return mix.ToClip(Named("Fall", variant), Peak);
}

platform::AudioClipRef EffectSynth::ItemUnlocked(int variant) {
  // MIDI keys of each arpeggio, the last one held.
  constexpr std::array<std::array<int, 4>, Variants> arpeggios{{{72, 76, 79, 84}, {67, 72, 76, 79}, {74, 78, 81, 86}}};
  constexpr std::array<float, Variants> spacing{0.09f, 0.075f, 0.11f};
  const std::size_t v = static_cast<std::size_t>(variant % Variants);
  MixBuffer mix(1.6);
  double at = 0;
  for (std::size_t n = 0; n < 4; ++n) {
    const double hertz = MusicScore::Frequency(arpeggios[v][n]);
    // The last note is louder and rings longer. Its 1.4 s would run past the end of the mix in all
    // three variants, so AddBell shortens it.
    AddBell(mix, at, hertz, n == 3 ? 0.5f : 0.35f, n == 3 ? 0.35f : 0.15f);
    at += spacing[v];
  }
  // The sparkle: quick high bells above the last note.
  const double top = MusicScore::Frequency(arpeggios[v][3] + 12);
  // `at` is already one spacing past the last note: in the first variant that note starts at 0.27
  // s and the sparkle at 0.41 s. The three bells climb from an octave above the note to a fifth
  // and then an octave higher still, each quieter and shorter.
  AddBell(mix, at + 0.05, top, 0.12f, 0.08f);
  AddBell(mix, at + 0.12, top * 1.5, 0.1f, 0.06f);
  AddBell(mix, at + 0.19, top * 2.0, 0.08f, 0.05f);
  mix.FadeOut(0.3);
  return mix.ToClip(Named("ItemUnlocked", variant), Peak);
}

platform::AudioClipRef EffectSynth::NewRecord() {
  // MIDI keys: a quick call up to the octave, then the chord on it, held.
  constexpr std::array<int, 3> call{67, 72, 76};
  constexpr std::array<int, 4> chord{72, 76, 79, 84};
  MixBuffer mix(2.2);
  double at = 0;
  for (const int key : call) {
    AddBell(mix, at, MusicScore::Frequency(key), 0.3f, 0.12f);
    at += 0.1;
  }
  // Widens the gap before the chord, which so starts at 0.35 s instead of 0.3.
  at += 0.05;
  // Four bells sound at once, so each is quieter than a note of the call.
  for (const int key : chord) AddBell(mix, at, MusicScore::Frequency(key), 0.22f, 0.5f);
  // The sparkle: high bells falling in after the chord.
  for (int n = 0; n < 4; ++n) {
    // Reads the chord from its top note down, two octaves up: keys 108, 103, 100 and 96 at 0.5,
    // 0.57, 0.64 and 0.71 s.
    AddBell(mix, at + 0.15 + 0.07 * n, MusicScore::Frequency(chord[static_cast<std::size_t>(3 - n)] + 24), 0.07f,
            0.06f);
  }
  // The chord still rings at about 2 % when the mix ends, and the fade takes it down smoothly.
  mix.FadeOut(0.4);
  return mix.ToClip("NewRecord", Peak);
}

}  // namespace game
