#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// bzip2 streams on libbz2, in memory.
class Bzip2 {
 public:
  // One complete stream ("BZh" and the block size digit first). `blockSize` is 1 to 9, in
  // units of 100 000 bytes. Throws ArgumentOutOfRangeException for another block size,
  // IOException when libbz2 fails.
  static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data, int blockSize = 9);

  // The bytes of the first stream in `stream`; anything after its end is ignored. Throws
  // IOException for a damaged stream (also a failed checksum) or one whose content would
  // exceed `maxLength` bytes, EndOfStreamException when the stream stops before its end.
  static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> stream, std::size_t maxLength);
};

}  // namespace platform
