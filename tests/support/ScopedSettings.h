#pragma once

#include <string_view>

#include "platform/system/Settings.h"

namespace gptest {

// Puts the settings of a JSON text in use while it lives, and then those in use before.
class ScopedSettings {
 public:
  explicit ScopedSettings(std::string_view json)
      : _before(platform::Settings::Install(platform::Settings::Parse(json, "the test's settings"))) {}
  ~ScopedSettings() { platform::Settings::Install(_before); }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

 private:
  platform::Settings _before;
};

}  // namespace gptest
