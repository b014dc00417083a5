/*
 * Samples one full sine turn, with an extra closing entry so that interpolation from the last
 * index stays in bounds.
 */
#include "game/sound/Oscillator.h"

#include <cmath>
#include <numbers>

namespace game {

std::array<float, Oscillator::TableSize + 1> Oscillator::MakeSineTable() {
  std::array<float, TableSize + 1> values{};
  for (std::uint32_t i = 0; i <= TableSize; ++i)
    values[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / TableSize));
  return values;
}

}  // namespace game
