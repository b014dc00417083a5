#include "platform/render/SpriteAtlasFile.h"

#include <zlib.h>

#include <array>
#include <cstring>

#include "platform/base/Exceptions.h"

namespace platform {
namespace {

// The file: Magic, FormatVersion, the CRC-32 of everything after the fixed header, then the
// key's length, the image's width and height, the number of sprites; the key; each sprite's
// x, y, width, height and border; the image's RGBA rows. Numbers are 32 bits in the
// machine's own order (the key names the build, or the file ships with its program, so only
// programs of one build and byte order read them).
constexpr std::array<char, 8> Magic{'G', 'P', 'A', 'T', 'L', 'A', 'S', '\n'};
constexpr std::uint32_t FormatVersion = 1;
constexpr std::size_t CheckedFrom = Magic.size() + 2 * sizeof(std::uint32_t);
constexpr std::size_t FixedHeader = CheckedFrom + 4 * sizeof(std::uint32_t);
constexpr std::size_t SpriteFields = 5;
constexpr std::uint32_t MaxSide = 4096;
constexpr std::size_t MaxKeyLength = 64 * 1024;
// The largest image, with a MiB for the sprites' places.
constexpr std::size_t MaxFileLength = FixedHeader + MaxKeyLength + std::size_t{MaxSide} * MaxSide * 4 + 1024 * 1024;

// CRC-32 of the file from CheckedFrom on: about 1 ms for the game's 5.7 MB, against the
// 150 ms of CPU that painting takes.
std::uint32_t Checksum(const void* bytes, std::size_t length) {
  // The file is far below the 4 GiB that zlib takes at a time.
  return static_cast<std::uint32_t>(crc32(0, static_cast<const Bytef*>(bytes), static_cast<uInt>(length)));
}

// Reads the file's fields in order; a read past its end is an error.
class Fields {
 public:
  explicit Fields(std::string_view bytes) : _bytes(bytes) {}

  std::string_view Take(std::size_t length) {
    if (length > _bytes.size() - _at) throw IOException("is cut short");
    const std::string_view taken = _bytes.substr(_at, length);
    _at += length;
    return taken;
  }
  std::uint32_t Number() {
    std::uint32_t number = 0;
    std::memcpy(&number, Take(sizeof number).data(), sizeof number);
    return number;
  }
  std::size_t Left() const noexcept { return _bytes.size() - _at; }

 private:
  std::string_view _bytes;
  std::size_t _at = 0;
};

}  // namespace

const std::size_t SpriteAtlasFile::MaxLength = MaxFileLength;

// FNV-1a.
std::string SpriteAtlasFile::TableKey(std::span<const SpriteArt> entries) {
  std::uint64_t hash = 14695981039346656037u;
  const auto mix = [&](const void* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
      hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211u;
  };
  for (const SpriteArt& art : entries) {
    for (const std::string_view text : {art.name, art.glyph, art.overlay}) {
      mix(text.data(), text.size());
      mix("", 1);
    }
    const std::array numbers{art.overlayX, art.overlayY, art.overlayScale, art.rim.r, art.rim.g, art.rim.b, art.rim.a};
    mix(numbers.data(), sizeof numbers);
    const std::array flags{art.border, art.paint ? 1 : 0};
    mix(flags.data(), sizeof flags);
  }
  return "table " + std::to_string(entries.size()) + " " + std::to_string(hash) + "\n";
}

SpriteAtlasFile::Contents SpriteAtlasFile::Decode(std::string_view bytes, std::span<const SpriteArt> entries,
                                                  std::string_view key) {
  Fields fields(bytes);
  if (fields.Left() < FixedHeader || std::memcmp(fields.Take(Magic.size()).data(), Magic.data(), Magic.size()) != 0) {
    throw Unusable{"is not a sprite atlas cache", true};
  }
  if (fields.Number() != FormatVersion) throw Unusable{"is of another format", false};
  if (fields.Number() != Checksum(bytes.data() + CheckedFrom, bytes.size() - CheckedFrom))
    throw Unusable{"is damaged: its checksum differs", true};
  const std::uint32_t keyLength = fields.Number(), width = fields.Number(), height = fields.Number(),
                      count = fields.Number();
  if (keyLength > MaxKeyLength) throw Unusable{"gives a key length out of range", true};
  if (fields.Take(keyLength) != key) {
    throw Unusable{"was made by another build, from other fonts or of another table", false};
  }
  if (count != entries.size()) throw Unusable{"holds another number of sprites than its table", true};
  if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) {
    throw Unusable{"gives an image size out of range", true};
  }
  const std::size_t pixelBytes = std::size_t{width} * height * 4;
  if (fields.Left() != std::size_t{count} * SpriteFields * sizeof(std::uint32_t) + pixelBytes) {
    throw Unusable{"is not of the length its header gives", true};
  }
  Contents loaded;
  for (const SpriteArt& art : entries) {
    std::array<std::int64_t, SpriteFields> at{};
    for (std::int64_t& field : at) field = static_cast<std::int32_t>(fields.Number());
    const auto [x, y, w, h, border] = at;
    const bool inside = x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= width && y + h <= height;
    if (!inside || border != (art.paint ? art.border : 0)) {
      throw Unusable{"places the sprite " + std::string(art.name) + " outside its image", true};
    }
    loaded.sprites.push_back(
        {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), static_cast<int>(border)});
  }
  loaded.pixels = Image::FromRows(static_cast<int>(width), static_cast<int>(height), fields.Take(pixelBytes).data(),
                                  static_cast<int>(width) * 4);
  return loaded;
}

std::vector<std::uint8_t> SpriteAtlasFile::Encode(std::span<const AtlasSprite> sprites, const Image& pixels,
                                                  std::string_view key) {
  std::vector<std::uint8_t> bytes(Magic.begin(), Magic.end());
  bytes.reserve(FixedHeader + key.size() + sprites.size() * SpriteFields * sizeof(std::uint32_t) +
                pixels.Bytes().size());
  const auto append = [&](const void* data, std::size_t length) {
    bytes.insert(bytes.end(), static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + length);
  };
  const auto number = [&](std::uint32_t value) { append(&value, sizeof value); };
  number(FormatVersion);
  number(0);
  number(static_cast<std::uint32_t>(key.size()));
  number(static_cast<std::uint32_t>(pixels.Width()));
  number(static_cast<std::uint32_t>(pixels.Height()));
  number(static_cast<std::uint32_t>(sprites.size()));
  append(key.data(), key.size());
  for (const AtlasSprite& sprite : sprites) {
    for (const int field : {sprite.x, sprite.y, sprite.width, sprite.height, sprite.border}) {
      number(static_cast<std::uint32_t>(field));
    }
  }
  append(pixels.Bytes().data(), pixels.Bytes().size());
  const std::uint32_t checksum = Checksum(bytes.data() + CheckedFrom, bytes.size() - CheckedFrom);
  std::memcpy(&bytes[Magic.size() + sizeof(std::uint32_t)], &checksum, sizeof checksum);
  return bytes;
}

}  // namespace platform
