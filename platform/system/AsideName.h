#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Free names for keeping a damaged file or stored value aside, so that nothing already set
// aside is ever replaced: a base, the local time and, when that name is taken, "-2", "-3" ...
//
//   const std::string target = AsideName::Free(file + ".corrupt-", [](const std::string& name) {
//     return std::filesystem::exists(name);
//   });
class AsideName {
 public:
  // The local time now as "20261223-071800".
  static std::string TimeStamp();
  // `prefix` followed by TimeStamp(), with "-2", "-3" ... added until `taken` says no.
  static std::string Free(std::string_view prefix, const std::function<bool(const std::string&)>& taken);
};

}  // namespace platform
