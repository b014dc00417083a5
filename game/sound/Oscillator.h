#pragma once

#include <array>
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace game {

// A periodic waveform at a frequency, one sample per Next(). The square and the saw are
// band-limited (polynomial steps at their edges), so high notes do not sound harsh.
class Oscillator {
 public:
  enum class Shape { Sine, Triangle, Square, Saw };

  static constexpr int SampleRate = platform::AudioClip::DefaultSampleRate;

  explicit Oscillator(Shape shape, float pulseWidth = 0.5f) noexcept : _shape(shape), _pulseWidth(pulseWidth) {}

  void SetFrequency(double hertz) noexcept {
    _step = static_cast<float>(hertz / SampleRate);
    _increment = static_cast<std::uint32_t>(_step * 4294967296.0);
  }

  float Next() noexcept {
    switch (_shape) {
      case Shape::Sine:
        return NextSine();
      case Shape::Triangle:
        return NextTriangle();
      case Shape::Square:
        return NextSquare();
      default:
        return NextSaw();
    }
  }

  // Next() for a known shape, for the inner loops of the synthesisers.
  float NextSine() noexcept { return Sine(Advance()); }
  float NextTriangle() noexcept {
    const float t = Turns(Advance());
    return 4.0f * (t < 0.5f ? t : 1.0f - t) - 1.0f;
  }
  float NextSquare() noexcept {
    const float t = Turns(Advance());
    const float falling = t >= _pulseWidth ? t - _pulseWidth : t - _pulseWidth + 1.0f;
    // Less the pulse's mean, so that narrow pulses carry no offset.
    return (t < _pulseWidth ? 1.0f : -1.0f) + Step(t) - Step(falling) + 1.0f - 2.0f * _pulseWidth;
  }
  float NextSaw() noexcept {
    const float t = Turns(Advance());
    return 2.0f * t - 1.0f - Step(t);
  }

  // The sine of a phase of 2^32 for a full turn, from a table.
  static float Sine(std::uint32_t phase) noexcept {
    const std::array<float, TableSize + 1>& table = SineTable;
    const std::uint32_t index = phase >> FractionBits;
    const float fraction = static_cast<float>(phase & FractionMask) * (1.0f / (FractionMask + 1.0f));
    return table[index] + (table[index + 1] - table[index]) * fraction;
  }

 private:
  static constexpr int TableBits = 11;
  static constexpr std::uint32_t TableSize = 1u << TableBits;
  static constexpr int FractionBits = 32 - TableBits;
  static constexpr std::uint32_t FractionMask = (1u << FractionBits) - 1;

  static std::array<float, TableSize + 1> MakeSineTable();
  // Filled before main(), so reading it needs no guard.
  static inline const std::array<float, TableSize + 1> SineTable = MakeSineTable();

  // The phase of this sample; moves on to the next.
  std::uint32_t Advance() noexcept {
    const std::uint32_t phase = _phase;
    _phase += _increment;
    return phase;
  }
  static float Turns(std::uint32_t phase) noexcept { return static_cast<float>(phase) * (1.0f / 4294967296.0f); }

  // The correction of a unit step at phase 0 for position `t` (both in turns).
  float Step(float t) const noexcept {
    if (t < _step) {
      const float x = t / _step;
      return x + x - x * x - 1.0f;
    }
    if (t > 1.0f - _step) {
      const float x = (t - 1.0f) / _step;
      return x * x + x + x + 1.0f;
    }
    return 0.0f;
  }

  Shape _shape;
  float _pulseWidth;
  float _step = 0;
  std::uint32_t _increment = 0;
  std::uint32_t _phase = 0;
};

}  // namespace game
