#include "common/runtime/CRandom.h"

#include <climits>
#include <random>

#include "platform/base/Exceptions.h"
#include "platform/system/SecureRandom.h"

namespace common {
namespace {

CRandom::ByteSource& Source() {
  static CRandom::ByteSource source;
  return source;
}

}  // namespace

std::array<std::uint8_t, CRandom::BufferLength> CRandom::Buffer{};
int CRandom::_bufferOffset = CRandom::BufferLength;

void CRandom::SetByteSource(ByteSource source) {
  Source() = std::move(source);
  _bufferOffset = BufferLength;
}

CRandom::ByteSource CRandom::SeededBytes(std::uint64_t seed) {
  return [bytes = std::mt19937_64(seed)](std::span<std::uint8_t> out) mutable {
    for (std::uint8_t& byte : out) byte = static_cast<std::uint8_t>(bytes());
  };
}

void CRandom::FillBuffer() {
  if (Source()) {
    Source()(Buffer);
  } else {
    platform::FillSecureRandom(Buffer);
  }
  _bufferOffset = 0;
}

int CRandom::GetRandom() {
  if (_bufferOffset >= BufferLength) FillBuffer();
  const std::uint32_t value = std::uint32_t(Buffer[_bufferOffset]) | std::uint32_t(Buffer[_bufferOffset + 1]) << 8 |
                              std::uint32_t(Buffer[_bufferOffset + 2]) << 16 |
                              std::uint32_t(Buffer[_bufferOffset + 3]) << 24;
  _bufferOffset += 4;
  return static_cast<int>(value & 0x7FFFFFFFu);
}

int CRandom::GetRandom(int maxValue) {
  if (maxValue == 0) throw platform::ArgumentOutOfRangeException("maxValue must not be 0.");
  // A truncating remainder: for a negative maxValue the result lies in 0 ... |maxValue| - 1.
  return GetRandom() % maxValue;
}

int CRandom::GetRandom(int minValue, int maxValue) {
  if (maxValue <= minValue) throw platform::ArgumentOutOfRangeException();
  // The width is taken in 64 bits, so wide ranges neither overflow nor leave the bounds. One
  // draw has 2^31 outcomes; a wider range takes two, so that all of it can come up.
  const std::int64_t width = std::int64_t(maxValue) - minValue;
  constexpr std::int64_t oneDrawOutcomes = std::int64_t(1) << 31;
  std::int64_t drawn = GetRandom();
  if (width > oneDrawOutcomes) drawn = drawn << 31 | GetRandom();
  return static_cast<int>(minValue + drawn % width);
}

bool CRandom::Chance(int chance) { return GetRandom(0, 101) < chance; }

bool CRandom::Chance(float chance) {
  // Truncation toward zero; products beyond the 32-bit range (and NaN) saturate instead of
  // being undefined.
  const float percent = chance * 100.0f;
  if (!(percent > -2147483648.0f)) return Chance(INT_MIN);
  if (percent >= 2147483648.0f) return Chance(INT_MAX);
  return Chance(static_cast<int>(percent));
}

}  // namespace common
