/*
 * Flattens a reported event and its parameters into one line of text, in the order in which the
 * parameters are iterated.
 */
#include "tests/support/AnalyticsRecorder.h"

#include <variant>

namespace gptest {

void AnalyticsRecorder::ReportEvent(std::string_view name, const platform::AnalyticsParameters& parameters) {
  std::string text(name);
  for (const auto& [key, value] : parameters) {
    text += " " + key + "=";
    // A value that is not a string must be a 32-bit integer; any other type would make std::get
    // throw.
    text += std::holds_alternative<std::string>(value) ? std::get<std::string>(value)
                                                       : std::to_string(std::get<std::int32_t>(value));
  }
  events.push_back(std::move(text));
}

}  // namespace gptest
