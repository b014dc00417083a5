/*
 * Stores a finished sprite atlas as one zlib-compressed file and loads it back. Write encodes the
 * sprites and pixels under a key derived from the sprite table, then compresses the result; Read
 * reverses those steps with the same key. The two must therefore agree on the table and the
 * encoding. A file that Read cannot use costs only a warning and an empty result.
 */
#include "platform/render/ShippedAtlas.h"

#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/system/RegularFile.h"

namespace platform {
namespace {

constexpr std::string_view What = "The shipped sprite atlas";

std::string KeyOf(std::span<const SpriteArt> entries) { return "shipped\n" + SpriteAtlasFile::TableKey(entries); }

// `compressed` inflated, refused when it would grow past the longest atlas file.
std::string Inflate(const std::string& compressed) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw IOException("cannot be inflated: zlib did not start");
  std::string bytes;
  std::vector<char> chunk(1 << 20);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after each chunk of at most 1 MiB, so a small file that inflates enormously is
    // stopped early. The status set here ends the loop and fails the test below, even if the
    // stream had just ended.
    if (bytes.size() > SpriteAtlasFile::MaxLength) status = Z_BUF_ERROR;
  }
  inflateEnd(&stream);
  // A truncated stream never reaches Z_STREAM_END, and input left over means extra bytes follow
  // the stream; both are refused.
  if (status != Z_STREAM_END || stream.avail_in != 0) throw IOException("is not a whole zlib stream");
  return bytes;
}

}  // namespace

void ShippedAtlas::Write(std::span<const SpriteArt> entries, const SpriteAtlas& atlas,
                         const std::filesystem::path& file) {
  std::vector<AtlasSprite> sprites;
  // Every entry must be in the atlas, since the result of Find is dereferenced unchecked. Sprites
  // are stored in table order, without names.
  for (const SpriteArt& art : entries) sprites.push_back(*atlas.Find(art.name));
  const std::vector<std::uint8_t> bytes = SpriteAtlasFile::Encode(sprites, *atlas.Pixels(), KeyOf(entries));
  uLongf length = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<Bytef> compressed(length);
  // On entry `length` is the buffer's capacity, the worst case; on return it is the compressed
  // size, and only that much is written.
  if (compress2(compressed.data(), &length, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) !=
      Z_OK) {
    throw IOException(std::string(What) + " could not be compressed.");
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(compressed.data()), static_cast<std::streamsize>(length));
  // Closing flushes the buffered bytes, so the check below also sees a write that fails late.
  out.close();
  if (!out) throw IOException(std::string(What) + " " + file.string() + " cannot be written.");
}

std::optional<SpriteAtlasFile::Contents> ShippedAtlas::Read(std::span<const SpriteArt> entries,
                                                            const std::filesystem::path& file) {
  try {
    const std::string compressed = RegularFile::Read(file, SpriteAtlasFile::MaxLength, What);
    try {
      return SpriteAtlasFile::Decode(Inflate(compressed), entries, KeyOf(entries));
    } catch (const IOException& error) {
      // Rethrown for the outer handler, which puts the file's name before the reason.
      throw SpriteAtlasFile::Unusable{error.what(), true};
    }
  } catch (const SpriteAtlasFile::Unusable& unusable) {
    Log::Warning(std::string(What) + " " + file.string() + " " + unusable.reason + "; the atlas is painted.");
  } catch (const IOException& error) {
    Log::Warning(std::string(error.what()) + " The atlas is painted.");
  }
  return std::nullopt;
}

}  // namespace platform
