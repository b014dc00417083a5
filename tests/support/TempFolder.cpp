/*
 * Creates a uniquely named folder, removes it with its contents on destruction, and reads and
 * writes whole files as raw bytes. The folder's own Write and ReadText go through the two free
 * functions.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace gptest {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gustpanda-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failed removal without throwing, as a destructor
  // must not throw.
  std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view content) const {
  const std::filesystem::path file = _path / name;
  WriteFileBytes(file, content);
  return file;
}

std::string TempFolder::ReadText(std::string_view name) const { return ReadFileBytes(_path / name); }

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing pushes out buffered bytes, so a failed open, write or flush all show up in this one
  // check.
  if (!stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace gptest
