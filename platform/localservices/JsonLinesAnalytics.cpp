/*
 * Turns each event into one line of JSON and appends it to a file opened anew for every event, so
 * a file that could not be written is tried again with the next. The stream's state after the
 * flush decides whether the storage is told or a warning is logged.
 */
#include "platform/localservices/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <utility>

#include "platform/base/Log.h"

namespace platform {
namespace {

std::string IsoTime(const DateTime& utc) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(), utc.Day(),
                utc.Hour(), utc.Minute(), utc.Second(), utc.Millisecond());
  return text;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, bool enabled, Clock clock, StorageSync& storage)
    : _file(std::move(file)),
      _enabled(enabled),
      _clock(clock ? std::move(clock) : DateTime::UtcNow),
      _storage(storage) {}

void JsonLinesAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (!_enabled) return;
  nlohmann::ordered_json event = {{"time", IsoTime(_clock().ToUniversalTime())}, {"name", name}};
  // Starting from an object writes {} rather than null for an event without parameters.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& parameter : parameters) {
    std::visit([&values, &parameter](const auto& v) { values[parameter.first] = v; }, parameter.second);
  }
  event["parameters"] = std::move(values);
  // Text that is not UTF-8 is written with replacement characters rather than not at all.
  const std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  std::error_code error;
  // A failure here is not checked, as the stream then cannot open and the test below catches it.
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
  std::ofstream out(_file, std::ios::binary | std::ios::app);
  out << line;
  // Without the flush a write error could surface only when the stream is destroyed, after the
  // test.
  out.flush();
  if (out) {
    _failureReported = false;
    _storage.Committed();
    return;
  }
  if (!_failureReported) Log::Warning("The analytics file " + _file.string() + " cannot be written; events are lost.");
  _failureReported = true;
}

}  // namespace platform
