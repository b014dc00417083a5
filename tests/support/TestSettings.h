#pragma once

#include <string_view>

#include "platform/core/Context.h"
#include "platform/system/Settings.h"

namespace gptest {

// Puts the settings of a JSON text in use in `context`.
inline void UseSettings(platform::Context& context, std::string_view json) {
  context.Get<platform::Settings>() = platform::Settings::Parse(json, "the test's settings");
}

}  // namespace gptest
