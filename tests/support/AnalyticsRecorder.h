#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsClient.h"

namespace gptest {

// An analytics client that writes each event down as "Name" or "Name Key=value ...", and
// keeps the key it was given.
class AnalyticsRecorder final : public platform::AnalyticsClient {
 public:
  std::vector<std::string> events;
  std::string apiKey;

  void SetApiKey(std::string_view key) override { apiKey = key; }
  using platform::AnalyticsClient::ReportEvent;
  void ReportEvent(std::string_view name, const platform::AnalyticsParameters& parameters) override;
};

}  // namespace gptest
