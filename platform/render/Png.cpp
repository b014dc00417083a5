#include "platform/render/Png.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/base/Exceptions.h"

namespace {

// The PNG writer's own compressor is slow and loose; zlib's makes a screenshot several times
// faster and smaller. Memory from malloc, as the writer frees it.
unsigned char* ZlibCompress(unsigned char* data, int length, int* compressedLength, int level) {
  uLongf size = compressBound(static_cast<uLong>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(size));
  if (out && compress2(out, &size, data, static_cast<uLong>(length), std::min(level, Z_BEST_COMPRESSION)) == Z_OK) {
    *compressedLength = static_cast<int>(size);
    return out;
  }
  std::free(out);
  return nullptr;
}

}  // namespace

// Header-only PNG writer and reader, kept inside this file.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STBIW_ZLIB_COMPRESS ZlibCompress
#include <stb_image_write.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace platform {
namespace {

void Append(void* bytes, void* data, int size) {
  const auto* from = static_cast<const std::uint8_t*>(data);
  static_cast<std::vector<std::uint8_t>*>(bytes)->insert(static_cast<std::vector<std::uint8_t>*>(bytes)->end(), from,
                                                         from + size);
}

}  // namespace

std::vector<std::uint8_t> Png::Encode(const Image& image) {
  std::vector<std::uint8_t> bytes;
  if (image.Width() <= 0 || image.Height() <= 0 ||
      stbi_write_png_to_func(Append, &bytes, image.Width(), image.Height(), 4, image.Bytes().data(),
                             image.Width() * 4) == 0) {
    throw IOException("The image could not be encoded (" + std::to_string(image.Width()) + " x " +
                      std::to_string(image.Height()) + " pixels).");
  }
  return bytes;
}

void Png::Write(const std::filesystem::path& file, const Image& image) {
  const std::vector<std::uint8_t> bytes = Encode(image);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  int reason = errno;
  // Closing writes what was buffered and may fail too.
  if (out && std::fclose(out) != 0 && written) {
    written = false;
    reason = errno;
  }
  if (!written) {
    throw IOException("The picture could not be written to " + file.string() + ": " + std::strerror(reason) + ".");
  }
}

Image Png::Read(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) throw IOException("The picture " + file.string() + " could not be read: " + std::strerror(errno) + ".");
  std::vector<std::uint8_t> bytes;
  std::uint8_t block[64 * 1024];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;)
    bytes.insert(bytes.end(), block, block + got);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) throw IOException("The picture " + file.string() + " could not be read.");
  if (bytes.size() > INT_MAX) throw IOException("The picture " + file.string() + " is too large to read.");
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
      &stbi_image_free);
  if (!pixels) {
    throw IOException("The picture " + file.string() + " could not be read: " + stbi_failure_reason() + ".");
  }
  return Image::FromRows(width, height, pixels.get(), width * 4);
}

}  // namespace platform
