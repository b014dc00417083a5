#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsClient.h"

namespace gptest {

// An analytics client that writes each event down as "Name" or "Name Key=value ...".
class AnalyticsRecorder final : public platform::AnalyticsClient {
 public:
  std::vector<std::string> events;

  void SetApiKey(std::string_view) override {}
  void ReportEvent(std::string_view name, const platform::AnalyticsParameters& parameters) override;
};

}  // namespace gptest
