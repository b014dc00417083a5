#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsClient.h"

namespace gptest {

// An analytics client for tests: keeps the key it was given and every event reported.
class FakeAnalytics final : public platform::AnalyticsClient {
 public:
  struct Event {
    std::string name;
    platform::AnalyticsParameters parameters;
  };

  std::string apiKey;
  std::vector<Event> events;

  void SetApiKey(std::string_view key) override { apiKey = key; }
  using platform::AnalyticsClient::ReportEvent;
  void ReportEvent(std::string_view name, const platform::AnalyticsParameters& parameters) override {
    events.push_back({std::string(name), parameters});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Event& event : events) names.push_back(event.name);
    return names;
  }
};

}  // namespace gptest
