#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The value of an event's parameter: a whole number or a text.
using AnalyticsValue = std::variant<std::int32_t, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

// An analytics client: named events, with or without named parameters.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  // The key the service knows this game by. Never written to the log.
  virtual void SetApiKey(std::string_view key) = 0;
  virtual void ReportEvent(std::string_view name) { ReportEvent(name, {}); }
  virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace platform
