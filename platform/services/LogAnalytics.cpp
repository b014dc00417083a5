/*
 * Flattens an event into one line of text: "win" with level 3 becomes "Analytics: win level=3".
 */
#include "platform/services/LogAnalytics.h"

#include <string>

#include "platform/base/Log.h"

namespace platform {

void LogAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
  std::string line = "Analytics: " + std::string(name);
  for (const auto& [key, value] : parameters) {
    line += " " + key + "=";
    // A value that is not an int32 must be a string, or std::get throws.
    line += std::holds_alternative<std::int32_t>(value) ? std::to_string(std::get<std::int32_t>(value))
                                                        : std::get<std::string>(value);
  }
  Log::Info(line);
}

}  // namespace platform
