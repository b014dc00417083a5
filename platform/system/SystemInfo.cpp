#include "platform/system/SystemInfo.h"

#include <unistd.h>

#include <climits>
#include <fstream>

namespace platform {
namespace {

std::string Trimmed(const std::string& text) {
  constexpr const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string DmiProductName() {
  std::ifstream file("/sys/class/dmi/id/product_name");
  std::string line;
  std::getline(file, line);
  return Trimmed(line);
}

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return Trimmed(name);
}

}  // namespace

std::string SystemInfo::DeviceModel() {
  if (std::string model = DmiProductName(); !model.empty()) return model;
  if (std::string host = HostName(); !host.empty()) return host;
  return "Unknown device";
}

}  // namespace platform
