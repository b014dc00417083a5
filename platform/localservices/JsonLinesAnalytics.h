#pragma once

#include <filesystem>
#include <functional>

#include "platform/services/AnalyticsClient.h"
#include "platform/system/StorageSync.h"
#include "platform/time/DateTime.h"

namespace platform {

// Analytics kept on the desktop: every event appended to a file (analytics.jsonl in the data
// folder) as one line of JSON with its time in UTC, its name and its parameters:
//   {"time":"2026-12-23T07:18:00.123Z","name":"Score","parameters":{"Score":12}}
// Switched off, it writes nothing. A file that cannot be written is reported once; its events
// are lost until it can be written again. Each line written is told to the storage that keeps
// the file (see StorageSync).
class JsonLinesAnalytics final : public AnalyticsClient {
 public:
  using Clock = std::function<DateTime()>;

  explicit JsonLinesAnalytics(std::filesystem::path file, bool enabled = true, Clock clock = {},
                              StorageSync& storage = StorageSync::Platform());

  // A local file needs no key: it is neither kept nor written.
  void SetApiKey(std::string_view) override {}
  using AnalyticsClient::ReportEvent;
  void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;

 private:
  std::filesystem::path _file;
  bool _enabled;
  Clock _clock;
  StorageSync& _storage;
  bool _failureReported = false;
};

}  // namespace platform
