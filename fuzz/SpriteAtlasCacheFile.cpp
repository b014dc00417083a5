// Any bytes as the sprite atlas's cache file: the atlas is read from it or painted anew, the
// same atlas either way, and never an exception.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteAtlasCache.h"

namespace {

using platform::SpriteArt;

// The two sprites differ in size, so that mixed-up rectangles show in the comparison below.
constexpr std::array Table{
    SpriteArt::Painted(
        "Red", [] { return platform::Painter::Paint(3, 2, [](float, float) { return platform::Color(1, 0, 0, 1); }); },
        1),
    SpriteArt::Painted("Clear", [] { return platform::Image(2, 4); }),
};

std::filesystem::path CacheFile() {
  // The process id keeps fuzzers running side by side from overwriting each other's file.
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("gustpanda-fuzz-atlas-" + std::to_string(getpid())) / "atlas.bin";
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetEcho(false);
  // An ofstream creates no directories; without this each write would fail silently and the input
  // would never reach the reader.
  std::filesystem::create_directories(CacheFile().parent_path());
  // CacheFile() has already run above, so its static path is destroyed only after this handler has
  // used it.
  std::atexit([] { std::filesystem::remove_all(CacheFile().parent_path()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reference is built once, without the cache file.
  static const platform::SpriteAtlas painted = platform::SpriteAtlas::Build(Table);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // LoadOrBuild opens it.
  std::ofstream(CacheFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const platform::SpriteAtlas atlas = platform::SpriteAtlasCache::LoadOrBuild(Table, CacheFile());
  if (atlas.Pixels()->Bytes() != painted.Pixels()->Bytes()) std::abort();
  // Matching pixels do not prove matching rectangles, so those are compared sprite by sprite.
  for (const SpriteArt& art : Table) {
    const platform::AtlasSprite &got = *atlas.Find(art.name), &wanted = *painted.Find(art.name);
    if (got.x != wanted.x || got.y != wanted.y || got.width != wanted.width || got.height != wanted.height ||
        got.border != wanted.border) {
      std::abort();
    }
  }
  return 0;
}
