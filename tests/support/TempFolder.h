#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gptest {

// A new empty folder under the system's temporary folder, removed with everything in it when
// the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const noexcept { return _path; }
  std::filesystem::path operator/(std::string_view name) const { return _path / name; }
  // Writes `content` to the file `name` in the folder and returns its path.
  std::filesystem::path Write(std::string_view name, std::string_view content) const;
  std::string ReadText(std::string_view name) const;

 private:
  std::filesystem::path _path;
};

// The whole content of `file`; throws std::runtime_error when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);
// Replaces the content of `file` with `bytes`; throws std::runtime_error when that fails.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace gptest
