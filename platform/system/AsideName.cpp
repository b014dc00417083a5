/*
 * Builds names from a prefix and the local time, asking the caller's check about each candidate
 * until one is free.
 */
#include "platform/system/AsideName.h"

#include <ctime>

namespace platform {

std::string AsideName::TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string AsideName::Free(std::string_view prefix, const std::function<bool(const std::string&)>& taken) {
  const std::string base = std::string(prefix) + TimeStamp();
  std::string name = base;
  // The stamp is fixed before the loop, so candidates differ only in their number.
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace platform
