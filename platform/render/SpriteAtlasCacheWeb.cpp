#include "platform/render/SpriteAtlasCache.h"

#include <optional>
#include <utility>

#include "platform/render/ShippedAtlas.h"

namespace platform {

// The page reads the atlas shipped in the game's data at GP_PAINTED_ATLAS (web/Web.cmake)
// instead of a cache in the data folder: with no emoji font to paint from, a cache could only
// hold an atlas of plain shapes. Painted only when the shipped one cannot be used.
SpriteAtlas SpriteAtlasCache::LoadOrBuild(std::span<const SpriteArt> entries, const std::filesystem::path&) {
  const std::filesystem::path shipped = GP_PAINTED_ATLAS;
  const auto reread = [entries, shipped] {
    std::optional<SpriteAtlasFile::Contents> loaded = ShippedAtlas::Read(entries, shipped);
    return loaded ? std::move(loaded->pixels) : Image(*SpriteAtlas::Build(entries).Pixels());
  };
  if (std::optional<SpriteAtlasFile::Contents> loaded = ShippedAtlas::Read(entries, shipped)) {
    return {entries, loaded->sprites, std::move(loaded->pixels), reread};
  }
  return SpriteAtlas::Build(entries);
}

}  // namespace platform
