#pragma once

#include "platform/services/AnalyticsClient.h"

namespace platform {

// Writes every event, with its parameters, to the log as an information line.
class LogAnalytics final : public AnalyticsClient {
 public:
  void SetApiKey(std::string_view) override {}
  using AnalyticsClient::ReportEvent;
  void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
};

}  // namespace platform
