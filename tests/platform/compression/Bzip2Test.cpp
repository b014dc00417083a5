/*
 * Compresses generated text and checks that Bzip2 gives it back unchanged, then spoils streams in
 * several ways and checks which exception each one raises. The second argument of Decompress is
 * the largest output allowed.
 */
#include "platform/compression/Bzip2.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Exceptions.h"

namespace {

using platform::Bzip2;
using Bytes = std::vector<std::uint8_t>;

Bytes SomeText(std::size_t length) {
  Bytes bytes(length);
  // The fixed seed gives the same letters, a to g, on every run.
  std::uint32_t state = 12345;
  for (auto& byte : bytes) {
    state = state * 1103515245 + 12345;
    byte = static_cast<std::uint8_t>('a' + (state >> 16) % 7);
  }
  return bytes;
}

TEST(Bzip2, RoundTripsAnyContent) {
  // At level 9 a block holds 900,000 bytes, so the longest content spans several.
  for (const std::size_t length : {0u, 1u, 71u, 2'000'000u}) {
    const Bytes content = SomeText(length);
    const Bytes stream = Bzip2::Compress(content);
    ASSERT_GE(stream.size(), 4u);
    EXPECT_EQ(std::string(stream.begin(), stream.begin() + 4), "BZh9");
    EXPECT_EQ(Bzip2::Decompress(stream, 2'000'000), content) << length;
  }
  EXPECT_EQ(Bzip2::Compress(SomeText(10), 1)[3], '1');
  EXPECT_THROW(Bzip2::Compress(SomeText(10), 10), platform::ArgumentOutOfRangeException);
}

TEST(Bzip2, FailsOnDamagedTruncatedOrOversizedStreams) {
  const Bytes stream = Bzip2::Compress(SomeText(5000));
  Bytes damaged = stream;
  damaged[damaged.size() / 2] ^= 0x10;
  EXPECT_THROW(Bzip2::Decompress(damaged, 10'000), platform::IOException);
  // The stream's own checksum: the last bytes hold the combined CRC.
  Bytes badChecksum = stream;
  // Up to 7 padding bits may fill the last byte, so the one before it is sure to belong to the
  // CRC.
  badChecksum[badChecksum.size() - 2] ^= 0x01;
  EXPECT_THROW(Bzip2::Decompress(badChecksum, 10'000), platform::IOException);
  EXPECT_THROW(Bzip2::Decompress(Bytes(stream.begin(), stream.end() - 10), 10'000), platform::EndOfStreamException);
  EXPECT_THROW(Bzip2::Decompress({}, 10'000), platform::EndOfStreamException);
  EXPECT_THROW(Bzip2::Decompress(Bytes{'B', 'Z', 'x', '9'}, 10'000), platform::IOException);
  // One byte less than the content needs; a limit of exactly 5000 passes below.
  EXPECT_THROW(Bzip2::Decompress(stream, 4999), platform::IOException);
  Bytes trailing = stream;
  trailing.insert(trailing.end(), {1, 2, 3});
  EXPECT_EQ(Bzip2::Decompress(trailing, 5000).size(), 5000u);
}

}  // namespace
