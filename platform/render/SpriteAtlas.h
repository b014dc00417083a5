#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Image.h"
#include "platform/render/SpriteArt.h"

namespace platform {

// Where a sprite lies in the atlas image, in pixels; `border` pixels at each edge keep their
// size when the sprite is stretched (0: the whole sprite stretches).
struct AtlasSprite {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int border = 0;
};

// The sprites of a table in one image, drawn once: its emoji glyphs rendered from the emoji
// font, its pictures painted by their painters. A glyph the font lacks, or every glyph when
// the system has no emoji font that draws, is a plain shape instead (a disc in a colour of
// the glyph's own, with the initial of the sprite's name), and logged.
//
// The image is let go of once it is on the renderer; a consumer that needs it after that gets
// it made again, from where it came (the cache file, or the painters).
class SpriteAtlas {
 public:
  // Makes the image again once it has been let go of.
  using Remake = std::function<Image()>;

  // The sprites of `entries` where `sprites` (one for each entry, in the same order) puts
  // them in `pixels`.
  SpriteAtlas(std::span<const SpriteArt> entries, std::span<const AtlasSprite> sprites, Image pixels, Remake remake);

  // Painted; once let go of, the image is made again by `remake`, or painted again without one.
  static SpriteAtlas Build(std::span<const SpriteArt> entries, Remake remake = nullptr);
  // Build, on a thread of its own (std::launch::async) or when first waited for
  // (std::launch::deferred); with `cacheFile`, read from that file when it holds this atlas,
  // else built and stored there (SpriteAtlasCache). `entries` must outlive the atlas.
  static std::shared_future<SpriteAtlas> BuildLater(std::span<const SpriteArt> entries, std::launch when,
                                                    std::optional<std::filesystem::path> cacheFile = std::nullopt);

  const AtlasSprite* Find(std::string_view name) const;
  // The image, made again when it has been let go of; safe from any thread.
  std::shared_ptr<const Image> Pixels() const;
  // Lets go of the image: it lives on only while a caller of Pixels() still holds it.
  void LetGoOfPixels() const noexcept;

 private:
  // Hashes a name as a string or a view of one, so that a look-up by view makes no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
  };
  struct PixelStore;

  std::shared_ptr<PixelStore> _pixels;
  // Looked up for every sprite drawn.
  std::unordered_map<std::string, AtlasSprite, NameHash, std::equal_to<>> _sprites;
};

}  // namespace platform
