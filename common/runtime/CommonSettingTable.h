#pragma once

#include <span>

#include "platform/system/SettingRow.h"

namespace common {

// The settings that the library reads, one row each.
struct CommonSettingTable {
  // The salt and the initialisation vector of the password-based AES helpers.
  static const platform::SettingRow SaltKey;
  static const platform::SettingRow VIKey;
  // Where TimeHelper asks for the network time.
  static const platform::SettingRow TimeServers;
  static const platform::SettingRow TimePort;
  // How long GamesServices waits for the games service to answer.
  static const platform::SettingRow GamesServicesTimeOut;

  // Every row above.
  static std::span<const platform::SettingRow> Rows();
};

}  // namespace common
