#pragma once

#include <span>

#include "platform/system/SettingRow.h"

namespace common {

// The settings that the library reads, one row each; the rows' help says what each does.
struct CommonSettingTable {
  // The password-based AES helpers' texts (PasswordCipher).
  static const platform::SettingRow SaltKey;
  static const platform::SettingRow VIKey;
  // Where the network time is asked for (TimeHelper).
  static const platform::SettingRow TimeServers;
  static const platform::SettingRow TimePort;
  // How long a request waits for the games service (GamesServices).
  static const platform::SettingRow GamesServicesTimeOut;

  // Every row above.
  static std::span<const platform::SettingRow> Rows();
};

}  // namespace common
