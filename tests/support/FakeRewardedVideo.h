#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RewardedVideoClient.h"

namespace platform {
class Context;
}

namespace gptest {

// A rewarded-video client for tests. It is ready when the test says so, writes down its calls
// ("Initialize <id>", "Show <placement>") and the game id it was given, and ends each video as
// the test says: with a result in the next frame, as a real video would end later, or never
// (until FinishLate).
class FakeRewardedVideo final : public platform::RewardedVideoClient {
 public:
  // Answers in the current scene of `context`.
  explicit FakeRewardedVideo(platform::Context& context) : _context(context) {}

  bool ready = false;
  std::string gameId;
  // How the coming videos end, in order; nothing means never. Once used up, videos finish.
  std::deque<std::optional<platform::ShowResult>> results;
  std::vector<std::string> calls;

  void Initialize(std::string_view gameId) override;
  bool IsReady(std::string_view) const override { return ready; }
  void Show(std::string_view placement, std::function<void(platform::ShowResult)> onResult) override;

  // Ends the oldest video that was told never to end.
  void FinishLate(platform::ShowResult result);

 private:
  platform::Context& _context;
  std::deque<std::function<void(platform::ShowResult)>> _showing;
};

}  // namespace gptest
