#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace common {

// The program's random source: integers from a buffer of cryptographically strong bytes,
// refilled 1024 bytes at a time.
class CRandom {
 public:
  // Fills the whole span with random bytes.
  using ByteSource = std::function<void(std::span<std::uint8_t>)>;

  // 0 ... 2147483647.
  static int GetRandom();
  // 0 ... |maxValue| - 1; a zero range throws ArgumentOutOfRangeException.
  static int GetRandom(int maxValue);
  // minValue ... maxValue - 1; maxValue <= minValue throws ArgumentOutOfRangeException.
  static int GetRandom(int minValue, int maxValue);
  // True with probability chance / 101 for 0 <= chance <= 101.
  static bool Chance(int chance);
  // Chance(int) of chance x 100, truncated toward zero.
  static bool Chance(float chance);

  // Replaces the generator (tests); an empty source restores OpenSSL's. The next draw refills.
  static void SetByteSource(ByteSource source);
  // A source of bytes that `seed` determines, the same on every machine: for replays of the
  // game (a play script, a sim, a benchmark's run) and for tests.
  static ByteSource SeededBytes(std::uint64_t seed);

 private:
  static void FillBuffer();

  static constexpr int BufferLength = 1024;
  static std::array<std::uint8_t, BufferLength> Buffer;
  static int _bufferOffset;
};

}  // namespace common
