/*
 * Defines the rows as compile-time constants, so code running during static initialisation can
 * already read them.
 */
#include "platform/system/PlatformSettingTable.h"

#include <array>

namespace platform {

constinit const SettingRow PlatformSettingTable::HouseVideo =
    SettingRow::Flag("Ads.HouseVideo", true, "false: the house video is never ready, so no run is continued");
constinit const SettingRow PlatformSettingTable::Analytics =
    SettingRow::Flag("Analytics.Enabled", true, "false: no analytics events are written to analytics.jsonl");

std::span<const SettingRow> PlatformSettingTable::Rows() {
  // A static array of copies, so the returned span stays valid.
  static const std::array rows{HouseVideo, Analytics};
  return rows;
}

}  // namespace platform
