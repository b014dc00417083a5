/*
 * Finds text resources by name in one assets folder and reads them whole. The folder is a setting
 * of the process, chosen on first use and replaceable afterwards. A load turns the name into
 * exactly one path, looking in the folder the name gives and then in the whole tree, and reads
 * that file up to MaxTextLength.
 */
#include "platform/core/Resources.h"

#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/system/RegularFile.h"

namespace platform {
namespace {

// The lambda runs once, at the first call, so a later change of the environment variable has no
// effect. If the link cannot be read, `executable` is empty and the choice goes on without an
// exception.
std::filesystem::path& AssetsSetting() {
  static std::filesystem::path folder = [] {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return Resources::AssetsFolderFor(std::getenv("GUSTPANDA_ASSETS"), executable, GP_ASSETS_DIR);
  }();
  return folder;
}

// A stem drops only the last extension: "one.v2.txt" answers to "one.v2", not to "one". A folder
// that does not exist gives an empty list, which lets the caller go on to the wider search.
std::vector<std::filesystem::path> FilesNamed(const std::filesystem::path& folder, const std::string& stem) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return found;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().stem() == stem && entry.path().has_extension()) {
      found.push_back(entry.path());
    }
  }
  return found;
}

std::vector<std::filesystem::path> FilesNamedBelow(const std::filesystem::path& folder, const std::string& stem) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file(error) && it->path().stem() == stem && it->path().has_extension())
      found.push_back(it->path());
  }
  return found;
}

// The name is normalized before the check, so "a/../../b" becomes "../b" and is refused, while
// "a/../b" passes. The test is on the text, so a name that merely begins with two dots is refused
// too.
std::filesystem::path FindTextResource(std::string_view name) {
  const std::filesystem::path relative(name);
  if (name.empty() || relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
    throw IOException("Not a resource name: \"" + std::string(name) + "\".");
  }
  const std::filesystem::path& assets = Resources::AssetsFolder();
  const std::string stem = relative.filename().string();
  auto found = FilesNamed(assets / relative.parent_path(), stem);
  // Only when the named folder has no match: "a/one" takes a/one.txt even if b/one.txt exists, but
  // "c/one", with no such file in c, finds both and throws below. Two extensions in one folder,
  // one.txt and one.json, are also ambiguous.
  if (found.empty()) found = FilesNamedBelow(assets, stem);
  if (found.empty())
    throw IOException("No text resource named \"" + std::string(name) + "\" in " + assets.string() + ".");
  if (found.size() > 1) throw IOException("More than one text resource is named \"" + std::string(name) + "\".");
  return found.front();
}

}  // namespace

std::vector<std::uint8_t> Resources::LoadBytes(std::string_view name) {
  const std::string text = LoadText(name);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string Resources::LoadText(std::string_view name) {
  return RegularFile::Read(FindTextResource(name), MaxTextLength, "The text resource");
}

const std::filesystem::path& Resources::AssetsFolder() { return AssetsSetting(); }

void Resources::CheckAssetsFolder() {
  const std::filesystem::path& folder = AssetsFolder();
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return;
  const char* const configured = std::getenv("GUSTPANDA_ASSETS");
  // The variable is blamed only if the folder in use equals its value; a different one set by
  // SetAssetsFolder is reported without it.
  const bool named = configured && folder == configured;
  throw IOException("The assets folder " + folder.string() + (named ? " (GUSTPANDA_ASSETS)" : "") +
                    " is not a folder that exists.");
}

std::filesystem::path Resources::AssetsFolderFor(const char* configured, const std::filesystem::path& executable,
                                                 const std::filesystem::path& sourceTree) {
  // Returned without a look at the disk, so a wrong setting shows up in CheckAssetsFolder instead
  // of being passed over for an installed folder.
  if (configured && *configured) return configured;
  // <prefix>/bin or, as Debian lays games out, <prefix>/games.
  const std::filesystem::path share = executable.parent_path().parent_path() / "share";
  const std::filesystem::path installed = share / "gustpanda";
  const std::filesystem::path installedAsGame = share / "games" / "gustpanda";
  std::error_code error;
  if (std::filesystem::is_directory(installed, error)) return installed;
  if (std::filesystem::is_directory(installedAsGame, error)) return installedAsGame;
  if (std::filesystem::is_directory(sourceTree, error)) return sourceTree;
  return installed;
}

// References handed out by AssetsFolder refer to this same path and see the new value.
void Resources::SetAssetsFolder(std::filesystem::path folder) { AssetsSetting() = std::move(folder); }

}  // namespace platform
