#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteAtlasFile.h"

namespace platform {

// The painted atlas that the browser build ships in its data, since a page has no emoji font
// to paint one with: painted on the desktop when building (packaging/paint_atlas), then
// compressed. Its key is the table's (SpriteAtlasFile::TableKey): the program that reads it
// is built from the same sources as the one that painted it.
class ShippedAtlas {
 public:
  // Writes `atlas`, made from `entries`, to `file`, replacing it. Throws IOException.
  static void Write(std::span<const SpriteArt> entries, const SpriteAtlas& atlas, const std::filesystem::path& file);
  // The atlas of `entries` from `file`; none, with a warning that names why, when the file is
  // missing, damaged or holds the atlas of another table.
  static std::optional<SpriteAtlasFile::Contents> Read(std::span<const SpriteArt> entries,
                                                       const std::filesystem::path& file);
};

}  // namespace platform
