#pragma once

#include <span>

#include "platform/system/SettingRow.h"

namespace platform {

// The settings that the engine reads, one row each; the rows' help says what each does.
struct PlatformSettingTable {
  // The local service clients' switches (LocalServices).
  static const SettingRow HouseVideo;
  static const SettingRow Analytics;

  // Every row above.
  static std::span<const SettingRow> Rows();
};

}  // namespace platform
