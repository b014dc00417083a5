#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's text resources, read from the assets folder (object templates are a scene's: see
// Templates).
class Resources {
 public:
  // Far more than any text the game ships.
  static constexpr std::size_t MaxTextLength = std::size_t{1} << 20;

  // The bytes of the text resource `name`: the regular file assets/<name>.<extension>, or else
  // the one regular file below assets/ whose name without extension is the last part of
  // `name`. Throws IOException when there is none, more than one, or one longer than
  // MaxTextLength.
  static std::vector<std::uint8_t> LoadBytes(std::string_view name);
  static std::string LoadText(std::string_view name);

  // The assets folder, found once: AssetsFolderFor the GUSTPANDA_ASSETS environment value,
  // this program (/proc/self/exe) and the source tree this build came from.
  static const std::filesystem::path& AssetsFolder();
  // Throws IOException naming AssetsFolder (and GUSTPANDA_ASSETS, when that chose it) when it
  // is not a folder: checked once at the start, before anything looks for a resource there.
  static void CheckAssetsFolder();
  static void SetAssetsFolder(std::filesystem::path folder);
  // `configured` when it is set and not empty; else share/gustpanda or share/games/gustpanda
  // beside the folder of an installed `executable` (<prefix>/bin/gustpanda reads
  // <prefix>/share/gustpanda, Debian's /usr/games/gustpanda /usr/share/games/gustpanda), the
  // first that is a folder; else `sourceTree` when that is one (a program run from the build
  // tree); else share/gustpanda, so that what is missing is looked for where it belongs.
  static std::filesystem::path AssetsFolderFor(const char* configured, const std::filesystem::path& executable,
                                               const std::filesystem::path& sourceTree);
};

}  // namespace platform
