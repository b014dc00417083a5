#pragma once

#include <cstdint>

namespace game {

// White noise from a fixed seed, so every start-up synthesises the same sounds.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) noexcept : _state(seed ? seed : 1) {}

  // -1 ... 1.
  float Next() noexcept {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(static_cast<std::int32_t>(_state)) * (1.0f / 2147483648.0f);
  }

 private:
  std::uint32_t _state;
};

}  // namespace game
