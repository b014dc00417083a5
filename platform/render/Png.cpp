/*
 * Turns images into PNG bytes or files and back, with SDL surfaces as the go-between. Encoding
 * runs in memory: SDL_image writes through a custom stream into a byte vector, and only the
 * finished bytes go to disk, so an image that fails to encode leaves an existing file untouched.
 * Pixels pass through in RGBA byte order both ways, and failures surface as IOException.
 */
#include "platform/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  // The stream only borrows the vector, which must outlive it.
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops* s) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1)->size());
  };
  // The position is always the end, since writes only append; the requested offset is ignored.
  stream->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1)->size());
  };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
    auto* target = static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    target->insert(target->end(), from, from + size * count);
    return count;
  };
  stream->close = [](SDL_RWops* s) -> int {
    SDL_FreeRW(s);
    return 0;
  };
  return stream;
}

}  // namespace

std::vector<std::uint8_t> Png::Encode(const Image& image) {
  // The surface borrows the image's pixels without copying, so the image must outlive it. Rows are
  // packed at 4 bytes a pixel: 100 pixels wide gives a pitch of 400.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(), image.Height(),
                                         32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw IOException(std::string("The image could not be encoded: ") + SDL_GetError());
  std::vector<std::uint8_t> bytes;
  SDL_RWops* stream = VectorWriter(bytes);
  // The final 1 makes SDL_image close the stream, which frees it through the close callback; the
  // vector keeps the bytes.
  const int result = stream ? IMG_SavePNG_RW(surface, stream, 1) : -1;
  SDL_FreeSurface(surface);
  if (result != 0) throw IOException(std::string("The image could not be encoded: ") + IMG_GetError());
  return bytes;
}

void Png::Write(const std::filesystem::path& file, const Image& image) {
  const std::vector<std::uint8_t> bytes = Encode(image);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Saved now because fclose may overwrite errno.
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
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) throw IOException("The picture " + file.string() + " could not be read: " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw IOException("The picture " + file.string() + " could not be converted: " + SDL_GetError());
  // The pitch goes along because SDL may pad rows beyond width * 4 bytes.
  Image image = Image::FromRows(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace platform
