#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gptest {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gustpanda-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view content) const {
  const std::filesystem::path file = _path / name;
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

std::string TempFolder::ReadText(std::string_view name) const {
  std::ifstream file(_path / name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace gptest
