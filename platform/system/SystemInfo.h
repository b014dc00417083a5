#pragma once

#include <string>

namespace platform {

// Facts about the machine the game runs on.
class SystemInfo {
 public:
  // The machine's model name: the DMI product name, else the host name; never empty.
  static std::string DeviceModel();
};

}  // namespace platform
