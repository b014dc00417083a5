#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gptest {

// A fresh folder under the system's temporary folder, removed with all it holds at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const noexcept { return _path; }
  std::filesystem::path operator/(std::string_view name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

// The whole content of `file`; throws std::runtime_error when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);
// Replaces the content of `file` with `bytes`; throws std::runtime_error when that fails.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace gptest
