#pragma once

#include <span>

#include "platform/system/SettingRow.h"

namespace platform {

// The settings that the engine reads, one row each.
struct PlatformSettingTable {
  // The house video of the local advertising client; false: it is never ready.
  static const SettingRow HouseVideo;
  // The local analytics client's file; false: no events are written.
  static const SettingRow Analytics;

  // Every row above.
  static std::span<const SettingRow> Rows();
};

}  // namespace platform
