/*
 * Tabulates one full sine turn for Sine().
 */
#include "game/sound/Oscillator.h"

#include <cmath>
#include <numbers>

namespace game {

std::array<float, Oscillator::kTableSize + 1> Oscillator::MakeSineTable() {
  std::array<float, kTableSize + 1> values{};
  // Includes kTableSize itself, since Sine() reads table[index + 1] even at index 2047.
  for (std::uint32_t i = 0; i <= kTableSize; ++i)
    values[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
  return values;
}

}  // namespace game
