#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Image.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {

// A painted atlas as bytes, the form that the atlas cache keeps (SpriteAtlasCache) and the
// browser build ships (ShippedAtlas): a key that says what the pixels were made from, the
// sprites' places and the image, all covered by a checksum.
class SpriteAtlasFile {
 public:
  struct Contents {
    std::vector<AtlasSprite> sprites;
    Image pixels;
  };
  // Why bytes are not the atlas that a key describes: `damaged` bytes are warned of; bytes of
  // another build, other fonts or another table are simply out of date.
  struct Unusable {
    std::string reason;
    bool damaged;
  };

  // The longest file an atlas can make.
  static const std::size_t MaxLength;

  // What the table says of each sprite, its painters aside.
  static std::string TableKey(std::span<const SpriteArt> entries);
  static std::vector<std::uint8_t> Encode(std::span<const AtlasSprite> sprites, const Image& pixels,
                                          std::string_view key);
  // The atlas of `entries` in `bytes` when they hold it under `key`; throws Unusable otherwise.
  static Contents Decode(std::string_view bytes, std::span<const SpriteArt> entries, std::string_view key);
};

}  // namespace platform
