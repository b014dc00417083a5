#pragma once

#include <filesystem>

namespace platform {

// Where the game keeps its files: --data-dir, else $XDG_DATA_HOME/gustpanda, else
// ~/.local/share/gustpanda. Created when first needed by whoever writes there. One for the
// process, in its context.
class DataFolder {
 public:
  // The default folder of this process's environment.
  DataFolder();
  explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

  const std::filesystem::path& Path() const noexcept { return _path; }
  void Set(std::filesystem::path path) { _path = std::move(path); }

  // The default data folder for the given environment values (either may be null or empty).
  static std::filesystem::path Default(const char* xdgDataHome, const char* home);

 private:
  std::filesystem::path _path;
};

}  // namespace platform
