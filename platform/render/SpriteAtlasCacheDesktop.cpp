#include "platform/render/SpriteAtlasCache.h"

#include <sys/stat.h>

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Log.h"
#include "platform/render/FontFiles.h"
#include "platform/render/SpriteAtlasFile.h"
#include "platform/system/NewFile.h"
#include "platform/system/ProgramBuildId.h"
#include "platform/system/RegularFile.h"

namespace platform {
namespace {

constexpr std::string_view What = "The sprite atlas cache";

// The font file's path, size and time of change: a font replaced or updated changes it.
std::string FontKey(std::string_view use, const std::optional<std::filesystem::path>& file) {
  std::string key = std::string(use) + " ";
  struct stat status {};
  if (!file) return key + "none\n";
  if (stat(file->c_str(), &status) != 0) return key + file->string() + " unreadable\n";
  return key + file->string() + " " + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) +
         "." + std::to_string(status.st_mtim.tv_nsec) + "\n";
}

// What the atlas of `entries` is made from; none when the program has no build-id, so that
// nothing tells one build's painters from another's.
std::optional<std::string> KeyOf(std::span<const SpriteArt> entries) {
  const std::string& build = ProgramBuildId::Hex();
  if (build.empty()) return std::nullopt;
  return "build " + build + "\n" + FontKey("emoji", FontFiles::Emoji()) + FontKey("text", FontFiles::Text()) +
         SpriteAtlasFile::TableKey(entries);
}

// The atlas in `file` when it is the one that `key` describes; a file that is not, and is
// not simply out of date, is warned of.
std::optional<SpriteAtlasFile::Contents> Read(const std::filesystem::path& file, std::span<const SpriteArt> entries,
                                              std::string_view key) {
  try {
    const std::optional<std::string> bytes = RegularFile::ReadIfPresent(file, SpriteAtlasFile::MaxLength, What);
    if (!bytes) return std::nullopt;
    try {
      return SpriteAtlasFile::Decode(*bytes, entries, key);
    } catch (const IOException& error) {
      throw SpriteAtlasFile::Unusable{error.what(), true};
    }
  } catch (const SpriteAtlasFile::Unusable& unusable) {
    const std::string message =
        std::string(What) + " " + file.string() + " " + unusable.reason + "; the atlas is painted anew.";
    if (unusable.damaged) {
      Log::Warning(message);
    } else {
      Log::Info(message);
    }
  } catch (const IOException& error) {
    Log::Warning(std::string(error.what()) + " The atlas is painted anew.");
  }
  return std::nullopt;
}

// Replaces `file` by the atlas: written to a new file beside it and renamed over it, so that
// a reader (or a crash) meets the old file or the new one, never a part.
void Write(const std::filesystem::path& file, std::span<const AtlasSprite> sprites, const Image& pixels,
           std::string_view key) {
  std::filesystem::path part = file;
  part += ".part";
  try {
    part = NewFile::Write(part, SpriteAtlasFile::Encode(sprites, pixels, key));
  } catch (const IOException& error) {
    Log::Warning(std::string(What) + " " + file.string() + " cannot be written (" + error.what() +
                 "); the atlas is painted at every start.");
    return;
  }
  std::error_code error;
  std::filesystem::rename(part, file, error);
  if (!error) return;
  std::error_code ignored;
  std::filesystem::remove(part, ignored);
  Log::Warning(std::string(What) + " " + file.string() + " cannot be replaced: " + error.message() +
               "; the atlas is painted at every start.");
}

}  // namespace

SpriteAtlas SpriteAtlasCache::LoadOrBuild(std::span<const SpriteArt> entries, const std::filesystem::path& file) {
  const std::optional<std::string> key = KeyOf(entries);
  if (!key) {
    Log::Info("The program has no build-id, so a stored sprite atlas could be another build's; it is painted.");
    return SpriteAtlas::Build(entries);
  }
  // The image again, read from the file once it is written; painted when that fails.
  const auto reread = [entries, file, key = *key](const std::shared_ptr<std::shared_future<void>>& writing) {
    if (writing) writing->wait();
    std::optional<SpriteAtlasFile::Contents> loaded = Read(file, entries, key);
    return loaded ? std::move(loaded->pixels) : Image(*SpriteAtlas::Build(entries).Pixels());
  };
  if (std::optional<SpriteAtlasFile::Contents> loaded = Read(file, entries, *key)) {
    return {entries, loaded->sprites, std::move(loaded->pixels), [reread] { return reread(nullptr); }};
  }
  // Written on a thread of its own, so that whoever waits for the atlas need not wait for the
  // file too; the atlas holds the writing, and is not gone before it has ended.
  const auto writing = std::make_shared<std::shared_future<void>>();
  SpriteAtlas atlas = SpriteAtlas::Build(entries, [reread, writing] { return reread(writing); });
  std::vector<AtlasSprite> sprites;
  for (const SpriteArt& art : entries) sprites.push_back(*atlas.Find(art.name));
  *writing = std::async(std::launch::async, [file, sprites = std::move(sprites), pixels = atlas.Pixels(),
                                             key = *key]() mutable {
               Write(file, sprites, *pixels, key);
               // The task outlives its run: it must not keep the image.
               pixels.reset();
             }).share();
  return atlas;
}

}  // namespace platform
