#include "platform/compression/Bzip2.h"

#include <bzlib.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

// libbz2 counts input and output in unsigned ints; whole spans are handed over in such pieces.
constexpr std::size_t MaxPiece = UINT_MAX;

char* InputPointer(std::span<const std::uint8_t> data) {
  // libbz2 never writes through next_in; its declaration merely lacks the const.
  return const_cast<char*>(reinterpret_cast<const char*>(data.data()));
}

std::string DescribeError(int code) {
  switch (code) {
    case BZ_DATA_ERROR:
      return "The bzip2 stream is damaged (a checksum or block does not match).";
    case BZ_DATA_ERROR_MAGIC:
      return "The data is not a bzip2 stream.";
    case BZ_MEM_ERROR:
      return "bzip2 ran out of memory.";
    default:
      return "bzip2 failed with code " + std::to_string(code) + ".";
  }
}

// A stream set up by `begin` (BZ_OK when done) and released by `end` when it goes. Its work
// memory (about 7.6 MB to compress at block size 9, 3.6 MB to decompress, little of it touched
// for small data) goes back to the system with it: a profile is saved now and then, and the
// tens of microseconds that costs are nothing beside the save itself.
class Stream {
 public:
  using End = int (*)(bz_stream*);

  template <class Begin>
  Stream(Begin begin, End end) : _end(end) {
    const int code = begin(&_stream);
    if (code != BZ_OK) throw IOException(DescribeError(code));
  }
  ~Stream() { _end(&_stream); }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  bz_stream& Get() noexcept { return _stream; }

 private:
  bz_stream _stream{};
  End _end;
};

}  // namespace

std::vector<std::uint8_t> Bzip2::Compress(std::span<const std::uint8_t> data, int blockSize) {
  if (blockSize < 1 || blockSize > 9) throw ArgumentOutOfRangeException("The bzip2 block size is 1 to 9.");
  Stream compressor([&](bz_stream* stream) { return BZ2_bzCompressInit(stream, blockSize, 0, 0); }, BZ2_bzCompressEnd);
  bz_stream& stream = compressor.Get();
  // A bzip2 stream is at most about 1% larger than its content, plus its header.
  std::vector<std::uint8_t> output(data.size() + data.size() / 100 + 600);
  std::size_t consumed = 0;
  std::size_t produced = 0;
  while (true) {
    const std::size_t inputPiece = std::min(data.size() - consumed, MaxPiece);
    stream.next_in = InputPointer(data.subspan(consumed));
    stream.avail_in = static_cast<unsigned>(inputPiece);
    if (produced == output.size()) output.resize(output.size() * 2);
    const std::size_t outputPiece = std::min(output.size() - produced, MaxPiece);
    stream.next_out = reinterpret_cast<char*>(output.data() + produced);
    stream.avail_out = static_cast<unsigned>(outputPiece);
    const bool lastPiece = consumed + inputPiece == data.size();
    const int code = BZ2_bzCompress(&stream, lastPiece ? BZ_FINISH : BZ_RUN);
    consumed += inputPiece - stream.avail_in;
    produced += outputPiece - stream.avail_out;
    if (code == BZ_STREAM_END) break;
    if (code != BZ_RUN_OK && code != BZ_FINISH_OK) throw IOException(DescribeError(code));
  }
  output.resize(produced);
  return output;
}

std::vector<std::uint8_t> Bzip2::Decompress(std::span<const std::uint8_t> input, std::size_t maxLength) {
  Stream decompressor([](bz_stream* stream) { return BZ2_bzDecompressInit(stream, 0, 0); }, BZ2_bzDecompressEnd);
  bz_stream& stream = decompressor.Get();
  // Grown as content arrives, never sized by what the stream claims.
  std::vector<std::uint8_t> output(std::min<std::size_t>(std::max<std::size_t>(input.size() * 4, 256), maxLength + 1));
  std::size_t consumed = 0;
  std::size_t produced = 0;
  while (true) {
    if (produced == output.size()) {
      if (produced > maxLength) {
        throw IOException("The bzip2 stream holds more than " + std::to_string(maxLength) + " bytes.");
      }
      output.resize(std::min(output.size() * 2, maxLength + 1));
    }
    const std::size_t inputPiece = std::min(input.size() - consumed, MaxPiece);
    stream.next_in = InputPointer(input.subspan(consumed));
    stream.avail_in = static_cast<unsigned>(inputPiece);
    const std::size_t outputPiece = std::min(output.size() - produced, MaxPiece);
    stream.next_out = reinterpret_cast<char*>(output.data() + produced);
    stream.avail_out = static_cast<unsigned>(outputPiece);
    const int code = BZ2_bzDecompress(&stream);
    const std::size_t used = inputPiece - stream.avail_in;
    const std::size_t made = outputPiece - stream.avail_out;
    consumed += used;
    produced += made;
    if (code == BZ_STREAM_END) break;
    if (code != BZ_OK) throw IOException(DescribeError(code));
    if (consumed == input.size() && made == 0) throw EndOfStreamException("The bzip2 stream ends before its end mark.");
  }
  if (produced > maxLength)
    throw IOException("The bzip2 stream holds more than " + std::to_string(maxLength) + " bytes.");
  output.resize(produced);
  return output;
}

}  // namespace platform
